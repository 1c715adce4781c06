/*
 * Exercises identifiers, clocks, thread identity and file handling against the running system: one
 * test sleeps, one starts a second thread, and the file tests write to disk. Each file test builds
 * its paths under its own FTempDir, and its steps depend on their order, since later checks read,
 * move or delete what earlier ones made. ASSERT guards steps whose failure would make the rest
 * meaningless, while EXPECT lets the remaining checks run.
 */
#include "CoreGlobals.h"
#include "CoreMinimal.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Guid.h"
#include "Misc/Paths.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <thread>

TEST(Guids, TextRoundTripsInBothFormats)
{
	const FGuid Guid(0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u);
	EXPECT_STREQ(*Guid.ToString(), "0123456789ABCDEFFEDCBA9876543210");
	EXPECT_STREQ(*Guid.ToString(EGuidFormats::DigitsWithHyphens), "01234567-89AB-CDEF-FEDC-BA9876543210");
	for (const EGuidFormats Format : {EGuidFormats::Digits, EGuidFormats::DigitsWithHyphens})
	{
		FGuid Parsed;
		ASSERT_TRUE(FGuid::Parse(Guid.ToString(Format), Parsed));
		EXPECT_EQ(Parsed, Guid);
	}
	// Starts with a recognisable value, so a failed parse that wrote part of its result would show
	// in the check after the loop.
	FGuid Untouched(1, 2, 3, 4);
	// Empty, one digit short (31), a non-hex last digit, and a plus where the first hyphen
	// belongs.
	for (const TCHAR* Bad : {TEXT(""), TEXT("0123456789ABCDEFFEDCBA987654321"), TEXT("0123456789ABCDEFFEDCBA987654321G"),
	                         TEXT("01234567+89AB-CDEF-FEDC-BA9876543210")})
	{
		EXPECT_FALSE(FGuid::Parse(Bad, Untouched)) << Bad;
	}
	EXPECT_EQ(Untouched, FGuid(1, 2, 3, 4));
	EXPECT_FALSE(FGuid().IsValid());
}

TEST(Guids, NewGuidsDifferAndDeterministicOnesRepeat)
{
	TSet<FGuid> Seen;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const FGuid Guid = FGuid::NewGuid();
		EXPECT_TRUE(Guid.IsValid());
		Seen.Add(Guid);
	}
	EXPECT_EQ(Seen.Num(), 1000);

	const FGuid Package = FGuid::NewDeterministicGuid(TEXT("/Script/Dunekart"));
	EXPECT_TRUE(Package.IsValid());
	EXPECT_EQ(Package, FGuid::NewDeterministicGuid(TEXT("/Script/Dunekart")));
	EXPECT_NE(Package, FGuid::NewDeterministicGuid(TEXT("/Script/Dunekarts")));
	EXPECT_NE(Package, FGuid::NewDeterministicGuid(TEXT("/Script/Dunekart"), 1));
}

TEST(PlatformTime, SecondsAndCyclesNeverGoBack)
{
	const double StartSeconds = FPlatformTime::Seconds();
	const uint64 StartCycles = FPlatformTime::Cycles64();
	// sleep_for blocks for at least the time asked, so 0.002 is a firm lower bound; the upper side
	// depends on the scheduler.
	std::this_thread::sleep_for(std::chrono::milliseconds(2));
	const double Elapsed = FPlatformTime::Seconds() - StartSeconds;
	const double ElapsedFromCycles = FPlatformTime::ToSeconds64(FPlatformTime::Cycles64() - StartCycles);
	EXPECT_GE(Elapsed, 0.002);
	EXPECT_GE(ElapsedFromCycles, 0.002);
	EXPECT_NEAR(ElapsedFromCycles, Elapsed, 0.05);
}

TEST(GameThread, IsTheFirstThreadThatAsks)
{
	ASSERT_TRUE(IsInGameThread());
	// Starts true so the check passes only if the lambda really ran; join also makes the write
	// visible before it is read.
	bool bOtherIsGameThread = true;
	std::thread Other([&bOtherIsGameThread]() { bOtherIsGameThread = IsInGameThread(); });
	Other.join();
	EXPECT_FALSE(bOtherIsGameThread);
}

TEST(Files, AtomicSaveReplacesWholeFilesOrNothing)
{
	FTempDir Dir;
	const FString File = Dir.Path + TEXT("settings.ini");
	ASSERT_TRUE(FFileHelper::SaveStringToFileAtomic(TEXT("old"), *File));
	ASSERT_TRUE(FFileHelper::SaveStringToFileAtomic(TEXT("new contents"), *File));
	EXPECT_STREQ(*Dir.Read(TEXT("settings.ini")), "new contents");
	// "new contents" is 12 bytes, so the save added nothing in front or behind.
	EXPECT_EQ(IFileManager::Get().FileSize(*File), 12);
	EXPECT_FALSE(FPaths::FileExists(File + TEXT(".tmp")));

	EXPECT_FALSE(FFileHelper::SaveStringToFileAtomic(TEXT("x"), *(Dir.Path + TEXT("missing/dir/file.ini"))));
	// A directory holding the temporary file's name makes the save fail before the real file is
	// replaced.
	ASSERT_TRUE(IFileManager::Get().MakeDirectory(*(File + TEXT(".tmp"))));
	EXPECT_FALSE(FFileHelper::SaveStringToFileAtomic(TEXT("lost"), *File));
	EXPECT_STREQ(*Dir.Read(TEXT("settings.ini")), "new contents");
}

TEST(Files, ManagerMakesFindsMovesAndDeletes)
{
	FTempDir Dir;
	IFileManager& Files = IFileManager::Get();
	ASSERT_TRUE(Files.MakeDirectory(*(Dir.Path + TEXT("a/b/c")), true));
	// Without the last argument set, the missing parent x is not created and the call fails.
	EXPECT_FALSE(Files.MakeDirectory(*(Dir.Path + TEXT("x/y")), false));
	Dir.Write(TEXT("a/one.ini"), TEXT("1"));
	Dir.Write(TEXT("a/two.ini"), TEXT("2"));
	Dir.Write(TEXT("a/three.png"), TEXT("3"));
	TArray<FString> Found;
	Files.FindFiles(Found, *(Dir.Path + TEXT("a")), TEXT(".ini"));
	// Results are bare file names without the directory, and the .png is filtered out.
	EXPECT_EQ(Found, (TArray<FString>{TEXT("one.ini"), TEXT("two.ini")}));

	// The destination comes first, then the source.
	EXPECT_TRUE(Files.Move(*(Dir.Path + TEXT("a/b/moved.ini")), *(Dir.Path + TEXT("a/one.ini"))));
	EXPECT_TRUE(Files.FileExists(*(Dir.Path + TEXT("a/b/moved.ini"))));
	EXPECT_FALSE(Files.Move(*(Dir.Path + TEXT("a/two.ini")), *(Dir.Path + TEXT("a/b/moved.ini")), false));
	// With true, a missing file counts as failure, so the second call fails; without it the third
	// succeeds.
	EXPECT_TRUE(Files.Delete(*(Dir.Path + TEXT("a/two.ini")), true));
	EXPECT_FALSE(Files.Delete(*(Dir.Path + TEXT("a/two.ini")), true));
	EXPECT_TRUE(Files.Delete(*(Dir.Path + TEXT("a/two.ini"))));
	EXPECT_EQ(Files.FileSize(*(Dir.Path + TEXT("a/two.ini"))), -1);
	// The directory still holds files and subdirectories, so this removes a whole tree.
	EXPECT_TRUE(Files.DeleteDirectory(*(Dir.Path + TEXT("a")), true, true));
	EXPECT_FALSE(Files.DirectoryExists(*(Dir.Path + TEXT("a"))));

	TArray<uint8> Bytes;
	EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, *(Dir.Path + TEXT("a/gone"))));
	EXPECT_EQ(Bytes.Num(), 0);
}
