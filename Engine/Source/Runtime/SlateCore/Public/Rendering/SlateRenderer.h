#pragma once

// What the toolkit asks of the renderer that draws its elements. This base does nothing, for running without one
// (headless tests); the Renderer module plugs a real one into the Slate application.

#include "CoreMinimal.h"

struct FSlateBrush;

class SLATECORE_API FSlateRenderer
{
public:
	virtual ~FSlateRenderer() = default;

	// Drops and reloads every texture it has loaded for brushes. Game thread only.
	virtual void ReloadTextureResources() {}
	// The brush is going away; release whatever was made for it.
	virtual void ReleaseDynamicResource(const FSlateBrush& Brush) { (void)Brush; }
};
