#pragma once

// The toolkit's own style set, "CoreStyle", made on first use. It holds:
//   brushes  "NoBorder", "NoBrush" (draw nothing), "WhiteBrush" (solid white), "Border" (the default SBorder
//            background, a dark translucent panel), "Throbber.Chunk" (one piece of SThrobber)
//   text     "NormalText" (FTextBlockStyle: the default font "Roboto" at 12, specified white, no shadow)
//   rows     "TableView.Row" (FTableRowStyle: default brushes, white text)
//   fonts    "NormalFont" (FSlateFontInfo "Roboto", 12)

#include "CoreMinimal.h"

class ISlateStyle;

class SLATECORE_API FCoreStyle
{
public:
	static const ISlateStyle& Get();
};
