#pragma once

// Every property class.
#include "UObject/ArrayProperty.h"
#include "UObject/BoolProperty.h"
#include "UObject/DelegateProperty.h"
#include "UObject/NumericProperty.h"
#include "UObject/ObjectProperty.h"
#include "UObject/Property.h"
#include "UObject/StrProperty.h"
#include "UObject/StructProperty.h"
