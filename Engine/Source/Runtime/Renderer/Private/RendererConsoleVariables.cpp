/*
 * Registers the renderer's console variables and confirms at start-up that they can be found by
 * name. The variables are static objects, so they are constructed, and thereby registered, before
 * InitRenderer is called from ordinary code. InitRenderer then looks up each entry of a separate
 * name table and stops on the first one missing. Definitions and table are kept by hand, so a new
 * or renamed variable has to be changed in both.
 */
#include "HAL/IConsoleManager.h"
#include "RendererModule.h"

// The scene renderer's settings, with the engine's defaults. The software renderer draws no 3D scene yet, so they are
// only stored; the graphics presets set them and expect every one to exist.
namespace
{
// Shared by the settings that quality presets may scale. The clear method, the render target pool
// and the scene colour format leave out the scalability flag.
constexpr uint32 ScalableFlags = ECVF_Scalability | ECVF_RenderThreadSafe;

// The string is the key that lookups use; the C++ name is private to this file. Renaming the
// string breaks the lookup in InitRenderer unless the table changes too.
TAutoConsoleVariable<int32>
    CVarClearSceneMethod(TEXT("r.ClearSceneMethod"), 1,
                         TEXT("How the scene is cleared before drawing: 0 not at all, 1 a full clear, 2 a quad at the far plane"),
                         ECVF_RenderThreadSafe);
// The default is a marker and not a size, so code that reads it must test for -1 before using it
// as a percentage.
TAutoConsoleVariable<float>
    CVarScreenPercentage(TEXT("r.ScreenPercentage"), -1.0f,
                         TEXT("The scene's resolution in percent of the screen's, upscaled afterwards; -1 takes the post-process settings"),
                         ScalableFlags);
// The default lies below the top of the range, so a preset can raise it as well as lower it.
TAutoConsoleVariable<int32> CVarPostProcessAAQuality(TEXT("r.PostProcessAAQuality"), 4, TEXT("Anti-aliasing quality, 0 (off) to 6"),
                                                     ScalableFlags);
// A multiplier, so 1 leaves distances alone and 0.5 halves them.
TAutoConsoleVariable<float> CVarViewDistanceScale(TEXT("r.ViewDistanceScale"), 1.0f, TEXT("Scales every object's draw distance"),
                                                  ScalableFlags);
// An offset, unlike the scales nearby: its neutral value is 0, not 1.
TAutoConsoleVariable<int32> CVarSkeletalMeshLODBias(TEXT("r.SkeletalMeshLODBias"), 0,
                                                    TEXT("Levels of detail skipped on skeletal meshes; higher is coarser"), ScalableFlags);
TAutoConsoleVariable<int32> CVarLightFunctionQuality(TEXT("r.LightFunctionQuality"), 2,
                                                     TEXT("Light function quality: 0 off, 1 low, 2 normal"), ScalableFlags);
TAutoConsoleVariable<int32> CVarShadowQuality(TEXT("r.ShadowQuality"), 5, TEXT("Shadow filtering quality, 0 (no shadows) to 5"),
                                              ScalableFlags);
// An upper limit, not a count: a light set up with fewer cascades is not given more.
TAutoConsoleVariable<int32> CVarShadowCSMMaxCascades(TEXT("r.Shadow.CSM.MaxCascades"), 10,
                                                     TEXT("Most cascades of a directional light's shadow"), ScalableFlags);
// Cost grows with the square of this: 2048 x 2048 is 4194304 texels, and 4096 would take four
// times as many.
TAutoConsoleVariable<int32> CVarShadowMaxResolution(TEXT("r.Shadow.MaxResolution"), 2048, TEXT("Largest side of a shadow map, in texels"),
                                                    ScalableFlags);
// A fraction, not a percentage: 0.03 means 3% of the screen. Raising it removes more shadows, so
// here a larger value is the cheaper one.
TAutoConsoleVariable<float> CVarShadowRadiusThreshold(TEXT("r.Shadow.RadiusThreshold"), 0.03f,
                                                      TEXT("Objects smaller than this fraction of the screen cast no dynamic shadow"),
                                                      ScalableFlags);
TAutoConsoleVariable<float> CVarShadowDistanceScale(TEXT("r.Shadow.DistanceScale"), 1.0f, TEXT("Scales the distance of dynamic shadows"),
                                                    ScalableFlags);
TAutoConsoleVariable<float> CVarShadowCSMTransitionScale(TEXT("r.Shadow.CSM.TransitionScale"), 1.0f,
                                                         TEXT("Scales the blend between shadow cascades"), ScalableFlags);
TAutoConsoleVariable<int32> CVarMotionBlurQuality(TEXT("r.MotionBlurQuality"), 4, TEXT("Motion blur quality, 0 (off) to 4"), ScalableFlags);
TAutoConsoleVariable<int32> CVarAmbientOcclusionLevels(TEXT("r.AmbientOcclusionLevels"), 3,
                                                       TEXT("Screen-space ambient occlusion passes, 0 (off) to 3"), ScalableFlags);
TAutoConsoleVariable<float> CVarAmbientOcclusionRadiusScale(TEXT("r.AmbientOcclusionRadiusScale"), 1.0f,
                                                            TEXT("Scales the ambient occlusion radius"), ScalableFlags);
TAutoConsoleVariable<int32> CVarDepthOfFieldQuality(TEXT("r.DepthOfFieldQuality"), 2, TEXT("Depth of field quality, 0 (off) to 2"),
                                                    ScalableFlags);
// Counted in megabytes. A memory budget rather than a quality level, it goes without the
// scalability flag.
TAutoConsoleVariable<int32> CVarRenderTargetPoolMin(TEXT("r.RenderTargetPoolMin"), 400,
                                                    TEXT("Megabytes of render targets kept pooled before unused ones are released"),
                                                    ECVF_RenderThreadSafe);
// The default of 2 is one step below the top, unlike bloom or depth of field, whose defaults are
// the highest level.
TAutoConsoleVariable<int32> CVarLensFlareQuality(TEXT("r.LensFlareQuality"), 2, TEXT("Lens flare quality, 0 (off) to 3"), ScalableFlags);
TAutoConsoleVariable<int32> CVarSceneColorFringeQuality(TEXT("r.SceneColorFringeQuality"), 1, TEXT("Chromatic aberration: 0 off, 1 on"),
                                                        ScalableFlags);
TAutoConsoleVariable<int32> CVarEyeAdaptationQuality(TEXT("r.EyeAdaptationQuality"), 2, TEXT("Eye adaptation quality, 0 (off) to 2"),
                                                     ScalableFlags);
TAutoConsoleVariable<int32> CVarBloomQuality(TEXT("r.BloomQuality"), 5, TEXT("Bloom quality, 0 (off) to 5"), ScalableFlags);
// A bias is counted in mip levels, and each level halves both sides: a bias of 1 turns a 1024
// texture into 512, a quarter of the texels.
TAutoConsoleVariable<float> CVarStreamingMipBias(TEXT("r.Streaming.MipBias"), 0.0f,
                                                 TEXT("Texture mip levels dropped from streamed textures; higher is blurrier"),
                                                 ScalableFlags);
TAutoConsoleVariable<int32> CVarMaxAnisotropy(TEXT("r.MaxAnisotropy"), 4, TEXT("Largest anisotropic filtering degree"), ScalableFlags);
// The volume is a cube, so the cost grows with the third power: 64 gives 262144 cells, and 128
// gives 2097152, eight times as many.
TAutoConsoleVariable<int32> CVarTranslucencyLightingVolumeDim(TEXT("r.TranslucencyLightingVolumeDim"), 64,
                                                              TEXT("Side of the translucency lighting volume, in cells"), ScalableFlags);
TAutoConsoleVariable<int32> CVarRefractionQuality(TEXT("r.RefractionQuality"), 2, TEXT("Refraction quality, 0 (off) to 2"), ScalableFlags);
TAutoConsoleVariable<int32> CVarSSRQuality(TEXT("r.SSR.Quality"), 3, TEXT("Screen-space reflection quality, 0 (off) to 4"), ScalableFlags);
// The number selects a format and is no quality scale. The default takes four 16-bit channels, 8
// bytes a pixel, or 16588800 bytes at 1920 x 1080. Formats 0 and 3 need half of that and 5 twice
// as much.
TAutoConsoleVariable<int32>
    CVarSceneColorFormat(TEXT("r.SceneColorFormat"), 4,
                         TEXT("Scene colour format: 0 R8G8B8A8 ... 3 R11G11B10 float, 4 R16G16B16A16 float, 5 R32G32B32A32 float"),
                         ECVF_RenderThreadSafe);

// Repeats the names of the variables above, in the same order. An entry with no matching variable
// stops InitRenderer, but a variable left out of this table goes unnoticed, as nothing compares
// the two the other way round.
const TCHAR* const RendererVariableNames[] = {TEXT("r.ClearSceneMethod"),
                                              TEXT("r.ScreenPercentage"),
                                              TEXT("r.PostProcessAAQuality"),
                                              TEXT("r.ViewDistanceScale"),
                                              TEXT("r.SkeletalMeshLODBias"),
                                              TEXT("r.LightFunctionQuality"),
                                              TEXT("r.ShadowQuality"),
                                              TEXT("r.Shadow.CSM.MaxCascades"),
                                              TEXT("r.Shadow.MaxResolution"),
                                              TEXT("r.Shadow.RadiusThreshold"),
                                              TEXT("r.Shadow.DistanceScale"),
                                              TEXT("r.Shadow.CSM.TransitionScale"),
                                              TEXT("r.MotionBlurQuality"),
                                              TEXT("r.AmbientOcclusionLevels"),
                                              TEXT("r.AmbientOcclusionRadiusScale"),
                                              TEXT("r.DepthOfFieldQuality"),
                                              TEXT("r.RenderTargetPoolMin"),
                                              TEXT("r.LensFlareQuality"),
                                              TEXT("r.SceneColorFringeQuality"),
                                              TEXT("r.EyeAdaptationQuality"),
                                              TEXT("r.BloomQuality"),
                                              TEXT("r.Streaming.MipBias"),
                                              TEXT("r.MaxAnisotropy"),
                                              TEXT("r.TranslucencyLightingVolumeDim"),
                                              TEXT("r.RefractionQuality"),
                                              TEXT("r.SSR.Quality"),
                                              TEXT("r.SceneColorFormat")};
} // namespace

// Must run after static construction, since the lookup depends on the variables having registered
// themselves. It is also the one function here with external linkage: if this code is linked from
// a static library, a call to it is what pulls in the object file and with it the variables.
void InitRenderer()
{
	for (const TCHAR* Name : RendererVariableNames)
	{
		// The lookup gives null for an unknown name, which fails the check and prints the name. It
		// tests only that the variable exists, not its type, value or flags.
		checkf(IConsoleManager::Get().FindConsoleVariable(Name), TEXT("The renderer's console variable %s is not registered"), Name);
	}
}
