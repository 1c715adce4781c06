/*
 * Defines the bit sets as unscoped enums with a fixed underlying type, together with operators
 * that keep a combination in the enum's own type. An enum comes first and its operator macro
 * follows, after which flags can be combined in constant expressions such as StaticClassFlags.
 * Apart from the zero entries, a value is a single bit or a named union of bits, so membership is
 * tested with a mask. The sets overlap freely: 0x00000001 is RF_Public in one and CLASS_Abstract
 * in another, so a number has meaning only together with its enum.
 */
#pragma once

// The flag sets of objects, classes, properties, functions, structs and packages. Values follow the engine's so that
// generated code and saved flags read the same everywhere.

#include "CoreTypes.h"

#include <type_traits>

// Without these, A | B on two unscoped enum values gives an integer, which does not convert back
// to the enum implicitly. Working on the underlying type keeps the upper half of a 64-bit set. The
// ~ operator also sets bits that have no name, so its result serves as a mask for clearing: with
// Flags at 0x0401, Flags &= ~RF_NeedLoad leaves 0x0001.
#define DUNEKART_ENUM_FLAG_OPERATORS(Enum)                                                                                                 \
	inline constexpr Enum operator|(Enum A, Enum B)                                                                                        \
	{                                                                                                                                      \
		return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B));                                                    \
	}                                                                                                                                      \
	inline constexpr Enum operator&(Enum A, Enum B)                                                                                        \
	{                                                                                                                                      \
		return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B));                                                    \
	}                                                                                                                                      \
	inline constexpr Enum operator~(Enum A)                                                                                                \
	{                                                                                                                                      \
		return Enum(~std::underlying_type_t<Enum>(A));                                                                                     \
	}                                                                                                                                      \
	inline Enum& operator|=(Enum& A, Enum B)                                                                                               \
	{                                                                                                                                      \
		return A = A | B;                                                                                                                  \
	}                                                                                                                                      \
	inline Enum& operator&=(Enum& A, Enum B)                                                                                               \
	{                                                                                                                                      \
		return A = A & B;                                                                                                                  \
	}

// Unscoped, so the names land in the enclosing scope and the prefix is what keeps them apart from
// those of the other sets.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_Native = 0x00000004, // made by compiled-in registration; never collected
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_RootSet = 0x00000080,
	RF_Unreachable = 0x00000100,
	RF_TagGarbageTemp = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_DefaultSubObject = 0x00000800,
	RF_PendingKill = 0x00001000,
	RF_BeginDestroyed = 0x00002000,
	RF_FinishDestroyed = 0x00004000,
	// Comes to 0x00000069. RF_Standalone, RF_RootSet and RF_ClassDefaultObject are among the flags
	// left out, so masking with this drops them.
	RF_PropagateToSubObjects = RF_Public | RF_ArchetypeObject | RF_Transactional | RF_Transient,
	// Covers the fifteen consecutive bits from 0x0001 to 0x4000. A further flag at 0x8000 would
	// need this widened to 0xffff, or masking with it would lose the new flag.
	RF_AllFlags = 0x00007fff,
};
// Has to follow the closed enum, because std::underlying_type_t needs a complete type.
DUNEKART_ENUM_FLAG_OPERATORS(EObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	// Not part of CLASS_Inherit, which lets a concrete class derive from an abstract one:
	// UObjectPropertyBase carries the flag and UObjectProperty does not. It is also separate from
	// C++ abstractness, since InternalConstructorFor tests std::is_abstract_v and never looks
	// here.
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	// The bit 0x00000020 before this one has no name. Gaps like it must stay, because renumbering
	// would change the meaning of flags already saved.
	CLASS_AdvancedDisplay = 0x00000040u,
	// Not part of CLASS_Inherit either, so the property classes repeat it, together with
	// CLASS_Intrinsic, in their own DECLARE_CLASS.
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_PointersDefaultToAutoWeak = 0x00000800u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_PointersDefaultToWeak = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_GlobalUserConfig = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	// Uses the top bit. With an unsigned underlying type the value stays positive and is not
	// sign-extended when widened to 64 bits.
	CLASS_NewerVersionExists = 0x80000000u,

	// Flags a class takes over from its base.
	CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_ConfigDoNotCheckDefaults |
	                CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced |
	                CLASS_GlobalUserConfig,
};
DUNEKART_ENUM_FLAG_OPERATORS(EClassFlags)

enum EPropertyFlags : uint64
{
	// As a mask this makes HasAnyPropertyFlags return false and HasAllPropertyFlags return true,
	// whatever flags the property has.
	CPF_None = 0,
	CPF_Edit = 0x0000000000000001ull,
	CPF_ConstParm = 0x0000000000000002ull,
	CPF_BlueprintVisible = 0x0000000000000004ull,
	CPF_ExportObject = 0x0000000000000008ull,
	CPF_BlueprintReadOnly = 0x0000000000000010ull,
	CPF_Net = 0x0000000000000020ull,
	CPF_EditFixedSize = 0x0000000000000040ull,
	CPF_Parm = 0x0000000000000080ull,
	CPF_OutParm = 0x0000000000000100ull,
	// The compiled-in constructor of TProperty adds this and CPF_IsPlainOldData when the C++ type
	// is trivially copyable.
	CPF_ZeroConstructor = 0x0000000000000200ull,
	CPF_ReturnParm = 0x0000000000000400ull,
	CPF_DisableEditOnTemplate = 0x0000000000000800ull,
	CPF_Transient = 0x0000000000002000ull,
	CPF_Config = 0x0000000000004000ull,
	CPF_DisableEditOnInstance = 0x0000000000010000ull,
	CPF_EditConst = 0x0000000000020000ull,
	CPF_GlobalConfig = 0x0000000000040000ull,
	CPF_InstancedReference = 0x0000000000080000ull,
	CPF_DuplicateTransient = 0x0000000000200000ull,
	CPF_SubobjectReference = 0x0000000000400000ull,
	CPF_SaveGame = 0x0000000001000000ull,
	CPF_NoClear = 0x0000000002000000ull,
	CPF_ReferenceParm = 0x0000000008000000ull,
	CPF_BlueprintAssignable = 0x0000000010000000ull,
	CPF_Deprecated = 0x0000000020000000ull,
	CPF_IsPlainOldData = 0x0000000040000000ull,
	CPF_RepSkip = 0x0000000080000000ull,
	// The first flag above bit 31. From here on, holding the set in a 32-bit variable would
	// silently drop flags, which is why PropertyFlags is a uint64.
	CPF_RepNotify = 0x0000000100000000ull,
	CPF_Interp = 0x0000000200000000ull,
	CPF_NonTransactional = 0x0000000400000000ull,
	CPF_EditorOnly = 0x0000000800000000ull,
	// Added by TProperty's compiled-in constructor for trivially destructible types. A UObject*
	// value gets this, CPF_ZeroConstructor and CPF_IsPlainOldData, together 0x0000001040000200, on
	// top of the flags passed in.
	CPF_NoDestructor = 0x0000001000000000ull,
	CPF_AutoWeak = 0x0000004000000000ull,
	CPF_ContainsInstancedReference = 0x0000008000000000ull,
	CPF_AssetRegistrySearchable = 0x0000010000000000ull,
	CPF_SimpleDisplay = 0x0000020000000000ull,
	CPF_AdvancedDisplay = 0x0000040000000000ull,
	CPF_Protected = 0x0000080000000000ull,
	CPF_BlueprintCallable = 0x0000100000000000ull,
	CPF_BlueprintAuthorityOnly = 0x0000200000000000ull,
	CPF_TextExportTransient = 0x0000400000000000ull,
	CPF_NonPIEDuplicateTransient = 0x0000800000000000ull,
	CPF_ExposeOnSpawn = 0x0001000000000000ull,
	CPF_PersistentInstance = 0x0002000000000000ull,
};
DUNEKART_ENUM_FLAG_OPERATORS(EPropertyFlags)

enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000,
	FUNC_Final = 0x00000001,
	FUNC_RequiredAPI = 0x00000002,
	FUNC_BlueprintAuthorityOnly = 0x00000004,
	FUNC_BlueprintCosmetic = 0x00000008,
	FUNC_Net = 0x00000040,
	FUNC_NetReliable = 0x00000080,
	FUNC_NetRequest = 0x00000100,
	FUNC_Exec = 0x00000200,
	FUNC_Native = 0x00000400,
	FUNC_Event = 0x00000800,
	FUNC_NetResponse = 0x00001000,
	FUNC_Static = 0x00002000,
	FUNC_NetMulticast = 0x00004000,
	FUNC_MulticastDelegate = 0x00010000,
	FUNC_Public = 0x00020000,
	FUNC_Private = 0x00040000,
	FUNC_Protected = 0x00080000,
	FUNC_Delegate = 0x00100000,
	FUNC_NetServer = 0x00200000,
	FUNC_HasOutParms = 0x00400000,
	FUNC_HasDefaults = 0x00800000,
	FUNC_NetClient = 0x01000000,
	FUNC_DLLImport = 0x02000000,
	FUNC_BlueprintCallable = 0x04000000,
	FUNC_BlueprintEvent = 0x08000000,
	FUNC_BlueprintPure = 0x10000000,
	FUNC_Const = 0x40000000,
	// The literal does not fit a signed 32-bit int, so it takes an unsigned type, and the enum's
	// uint32 base holds it unchanged.
	FUNC_NetValidate = 0x80000000,
	// Comes to 0x012040C0. FUNC_NetRequest, FUNC_NetResponse and FUNC_NetValidate are not
	// included, so a mask built from this does not see them.
	FUNC_NetFuncFlags = FUNC_Net | FUNC_NetReliable | FUNC_NetServer | FUNC_NetClient | FUNC_NetMulticast,
};
DUNEKART_ENUM_FLAG_OPERATORS(EFunctionFlags)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0x00000000,
	STRUCT_Native = 0x00000001,
	STRUCT_IdenticalNative = 0x00000002,
	STRUCT_HasInstancedReference = 0x00000004,
	STRUCT_Atomic = 0x00000010,
	STRUCT_Immutable = 0x00000020,
	STRUCT_AddStructReferencedObjects = 0x00000040,
	// The bits from 0x00000080 to 0x00000800 have no name here; the values that follow must keep
	// their positions all the same.
	STRUCT_CopyNative = 0x00001000,
	STRUCT_IsPlainOldData = 0x00002000,
	STRUCT_NoDestructor = 0x00004000,
	STRUCT_ZeroConstructor = 0x00008000,
	STRUCT_ExportTextItemNative = 0x00010000,
	STRUCT_ImportTextItemNative = 0x00020000,
};
DUNEKART_ENUM_FLAG_OPERATORS(EStructFlags)

enum EPackageFlags : uint32
{
	// The starting value of UPackage::PackageFlags, which is a plain uint32.
	// HasAnyPackageFlags(PKG_CompiledIn | PKG_ContainsMap) tests the mask 0x00020010 and is true
	// when either bit is set.
	PKG_None = 0x00000000,
	PKG_ClientOptional = 0x00000002,
	PKG_ServerSideOnly = 0x00000004,
	PKG_CompiledIn = 0x00000010,
	PKG_ContainsMap = 0x00020000,
};
DUNEKART_ENUM_FLAG_OPERATORS(EPackageFlags)
