/*
 * Loads and saves PNG files through libpng's simplified interface, exchanging 8-bit RGBA pixels
 * with FImage. Failures are logged and returned as false.
 */
#include "ImageFile.h"

#include "RendererLog.h"

#include <png.h>

#include <cstring>

namespace
{
// Bounds the buffer: 16384 * 16384 * 4 is 2^30 bytes, which still fits in an int32.
constexpr png_uint_32 MaxImageSide = 16384;

png_image MakePngImage()
{
	png_image Image;
	// libpng expects a zeroed structure with only the version set before reading begins.
	std::memset(&Image, 0, sizeof(Image));
	Image.version = PNG_IMAGE_VERSION;
	return Image;
}
} // namespace

bool LoadPNG(const FString& Path, FImage& OutImage)
{
	// Emptied first, so a failed load never leaves an earlier picture behind.
	OutImage.Init(0, 0);
	png_image Image = MakePngImage();
	if (!png_image_begin_read_from_file(&Image, *Path))
	{
		UE_LOG(LogRenderer, Warning, TEXT("Could not read the PNG file '%s': %s"), *Path, Image.message);
		return false;
	}
	if (Image.width == 0 || Image.height == 0 || Image.width > MaxImageSide || Image.height > MaxImageSide)
	{
		UE_LOG(LogRenderer, Warning, TEXT("The PNG file '%s' has an unusable size of %u x %u"), *Path, Image.width, Image.height);
		png_image_free(&Image);
		return false;
	}
	Image.format = PNG_FORMAT_RGBA;
	FImage Loaded(static_cast<int32>(Image.width), static_cast<int32>(Image.height));
	// A row stride of 0 means tightly packed rows, matching FImage's layout.
	if (!png_image_finish_read(&Image, nullptr, Loaded.RGBA.GetData(), 0, nullptr))
	{
		UE_LOG(LogRenderer, Warning, TEXT("Could not read the PNG file '%s': %s"), *Path, Image.message);
		png_image_free(&Image);
		return false;
	}
	// Handed over only once decoding has succeeded, so partial pixels never reach the caller.
	OutImage = std::move(Loaded);
	return true;
}

bool SavePNG(const FImage& Image, const FString& Path)
{
	if (Image.IsEmpty())
	{
		UE_LOG(LogRenderer, Warning, TEXT("Not writing '%s': the image is empty"), *Path);
		return false;
	}
	png_image PngImage = MakePngImage();
	PngImage.width = static_cast<png_uint_32>(Image.Width);
	PngImage.height = static_cast<png_uint_32>(Image.Height);
	PngImage.format = PNG_FORMAT_RGBA;
	if (!png_image_write_to_file(&PngImage, *Path, 0, Image.RGBA.GetData(), 0, nullptr))
	{
		UE_LOG(LogRenderer, Warning, TEXT("Could not write the PNG file '%s': %s"), *Path, PngImage.message);
		png_image_free(&PngImage);
		return false;
	}
	return true;
}
