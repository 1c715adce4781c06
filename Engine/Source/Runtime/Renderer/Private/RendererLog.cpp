/*
 * Gives the LogRenderer category its single definition; the header is included for its
 * declaration.
 */
#include "RendererLog.h"

DEFINE_LOG_CATEGORY(LogRenderer);
