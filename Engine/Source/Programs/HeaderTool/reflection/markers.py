"""Maps UCLASS/USTRUCT/UPROPERTY/UFUNCTION specifiers to the engine's flag names.

Specifier keys are case-insensitive, as in the engine. Editor-only decoration (categories,
metadata, display names) is accepted and dropped; an unknown specifier is an error so that
a typo never silently loses a flag.
"""

from .errors import HeaderError

IGNORED_COMMON = {
	"category", "meta", "displayname", "tooltip", "advanceddisplay", "simpledisplay", "blueprinttype",
	"blueprintable", "notblueprintable", "notblueprinttype", "classgroup", "hidecategories", "showcategories",
	"autoexpandcategories", "autocollapsecategories", "dontautocollapsecategories", "hidefunctions",
	"dependson", "collapsecategories", "dontcollapsecategories", "editinline", "noteditinline", "keywords",
	"callineditor", "blueprintinternaluseonly", "interp", "assetregistrysearchable", "noclear",
	"editfixedsize", "savegame", "sealedevent", "exposeonspawn", "duplicatetransient", "nonpietransient",
	"textexporttransient", "nontransactional", "blueprintgetter", "blueprintsetter", "shortooltip",
	"localized", "native", "repretry",
}

CLASS_SPECIFIERS = {
	"abstract": (["CLASS_Abstract"], []),
	"transient": (["CLASS_Transient"], []),
	"nontransient": ([], ["CLASS_Transient"]),
	"notplaceable": (["CLASS_NotPlaceable"], []),
	"placeable": ([], ["CLASS_NotPlaceable"]),
	"minimalapi": (["CLASS_MinimalAPI"], []),
	"defaultconfig": (["CLASS_DefaultConfig"], []),
	"globaluserconfig": (["CLASS_GlobalUserConfig"], []),
	"perobjectconfig": (["CLASS_PerObjectConfig"], []),
	"configdonotcheckdefaults": (["CLASS_ConfigDoNotCheckDefaults"], []),
	"editinlinenew": (["CLASS_EditInlineNew"], []),
	"noteditinlinenew": ([], ["CLASS_EditInlineNew"]),
	"hidedropdown": (["CLASS_HideDropDown"], []),
	"hidden": (["CLASS_Hidden"], []),
	"deprecated": (["CLASS_Deprecated"], []),
	"const": (["CLASS_Const"], []),
	"defaulttoinstanced": (["CLASS_DefaultToInstanced"], []),
	"noexport": (["CLASS_NoExport"], []),
	"intrinsic": (["CLASS_Intrinsic"], []),
}

PROPERTY_SPECIFIERS = {
	"edit": ["CPF_Edit"],
	"editanywhere": ["CPF_Edit"],
	"editinstanceonly": ["CPF_Edit", "CPF_DisableEditOnTemplate"],
	"editdefaultsonly": ["CPF_Edit", "CPF_DisableEditOnInstance"],
	"visibleanywhere": ["CPF_Edit", "CPF_EditConst"],
	"visibleinstanceonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"],
	"visibledefaultsonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"],
	"editconst": ["CPF_EditConst"],
	"const": ["CPF_EditConst"],
	"blueprintreadwrite": ["CPF_BlueprintVisible"],
	"blueprintreadonly": ["CPF_BlueprintVisible", "CPF_BlueprintReadOnly"],
	"blueprintassignable": ["CPF_BlueprintAssignable"],
	"blueprintcallable": ["CPF_BlueprintCallable"],
	"blueprintauthorityonly": ["CPF_BlueprintAuthorityOnly"],
	"config": ["CPF_Config"],
	"globalconfig": ["CPF_GlobalConfig", "CPF_Config"],
	"transient": ["CPF_Transient"],
	"replicated": ["CPF_Net"],
	"notreplicated": ["CPF_RepSkip"],
	"instanced": ["CPF_PersistentInstance", "CPF_ExportObject", "CPF_InstancedReference"],
	"export": ["CPF_ExportObject"],
}

STRUCT_SPECIFIERS = {
	"atomic": ["STRUCT_Atomic"],
	"immutable": ["STRUCT_Atomic", "STRUCT_Immutable"],
	"noexport": [],
}

FUNCTION_SPECIFIERS = {
	"blueprintcallable", "blueprintpure", "blueprintimplementableevent", "blueprintnativeevent",
	"blueprintauthorityonly", "blueprintcosmetic", "server", "client", "netmulticast", "reliable",
	"unreliable", "withvalidation", "exec",
}


def parse_specifier_tokens(tokens, path):
	"""Reads the tokens between the parentheses of a U-macro into [(key, value)]."""
	result = []
	i = 0
	while i < len(tokens):
		tok = tokens[i]
		if tok.text == ",":
			i += 1
			continue
		if tok.kind != "ident":
			raise HeaderError(path, tok.line, f"unexpected '{tok.text}' in specifiers")
		key = tok.text
		value = None
		i += 1
		if i < len(tokens) and tokens[i].text == "=":
			i += 1
			if i < len(tokens) and tokens[i].text == "(":
				depth = 0
				start = i
				while i < len(tokens):
					if tokens[i].text == "(":
						depth += 1
					elif tokens[i].text == ")":
						depth -= 1
						if depth == 0:
							break
					i += 1
				value = " ".join(t.text for t in tokens[start + 1:i])
				i += 1
			else:
				parts = []
				while i < len(tokens) and tokens[i].text != ",":
					parts.append(tokens[i].text)
					i += 1
				value = "".join(parts)
				if value.startswith('"') and value.endswith('"'):
					value = value[1:-1]
		elif i < len(tokens) and tokens[i].text == "(":
			depth = 0
			while i < len(tokens):
				if tokens[i].text == "(":
					depth += 1
				elif tokens[i].text == ")":
					depth -= 1
					if depth == 0:
						break
				i += 1
			i += 1
		result.append((key, value, tok.line))
	return result


def class_flags(specifiers, path):
	"""Returns (flags, cleared, config name, within class, custom constructor)."""
	flags = ["CLASS_Native"]
	cleared = []
	config = ""
	within = ""
	custom_constructor = False
	for key, value, line in specifiers:
		lower = key.lower()
		if lower == "config":
			if not value:
				raise HeaderError(path, line, "config needs a file name, e.g. config=Game")
			config = value
			flags.append("CLASS_Config")
		elif lower == "within":
			within = value
		elif lower == "customconstructor":
			custom_constructor = True
			flags.append("CLASS_CustomConstructor")
		elif lower in CLASS_SPECIFIERS:
			added, removed = CLASS_SPECIFIERS[lower]
			flags.extend(added)
			cleared.extend(removed)
		elif lower not in IGNORED_COMMON:
			raise HeaderError(path, line, f"unknown class specifier '{key}'")
	return flags, cleared, config, within, custom_constructor


def struct_flags(specifiers, path):
	flags = ["STRUCT_Native"]
	noexport = False
	for key, _value, line in specifiers:
		lower = key.lower()
		if lower == "noexport":
			noexport = True
		elif lower in STRUCT_SPECIFIERS:
			flags.extend(STRUCT_SPECIFIERS[lower])
		elif lower not in IGNORED_COMMON:
			raise HeaderError(path, line, f"unknown struct specifier '{key}'")
	return flags, noexport


def enum_specifiers(specifiers, path):
	for key, _value, line in specifiers:
		if key.lower() not in IGNORED_COMMON:
			raise HeaderError(path, line, f"unknown enum specifier '{key}'")


def property_flags(specifiers, path):
	"""Returns (flags, rep notify function name)."""
	flags = []
	rep_notify = ""
	for key, value, line in specifiers:
		lower = key.lower()
		if lower == "replicatedusing":
			if not value:
				raise HeaderError(path, line, "ReplicatedUsing needs a function name")
			flags.extend(["CPF_Net", "CPF_RepNotify"])
			rep_notify = value
		elif lower in PROPERTY_SPECIFIERS:
			flags.extend(PROPERTY_SPECIFIERS[lower])
		elif lower not in IGNORED_COMMON:
			raise HeaderError(path, line, f"unknown property specifier '{key}'")
	return flags, rep_notify


def function_specifiers(specifiers, path):
	"""Returns the set of lower-case function specifiers that carry meaning, plus explicit purity."""
	found = set()
	pure_false = False
	for key, value, line in specifiers:
		lower = key.lower()
		if lower == "blueprintpure" and value is not None and value.lower() == "false":
			pure_false = True
		elif lower in FUNCTION_SPECIFIERS:
			found.add(lower)
		elif lower not in IGNORED_COMMON:
			raise HeaderError(path, line, f"unknown function specifier '{key}'")
	return found, pure_false


def unique(flags):
	seen = []
	for flag in flags:
		if flag not in seen:
			seen.append(flag)
	return seen
