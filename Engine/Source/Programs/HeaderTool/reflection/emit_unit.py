"""Writes <Module>.generated.cpp: registration, construction functions, thunks and stubs of a module."""

import hashlib

from . import naming
from .emit_header import param_list
from .model import Enum, Struct

PROPERTY_CLASSES = {
	"bool": "UBoolProperty", "int8": "UInt8Property", "int16": "UInt16Property", "int32": "UIntProperty",
	"int64": "UInt64Property", "byte": "UByteProperty", "uint16": "UUInt16Property", "uint32": "UUInt32Property",
	"uint64": "UUInt64Property", "float": "UFloatProperty", "double": "UDoubleProperty", "str": "UStrProperty",
	"name": "UNameProperty", "text": "UTextProperty", "object": "UObjectProperty", "class": "UClassProperty",
	"weak": "UWeakObjectProperty", "struct": "UStructProperty", "enum": "UByteProperty", "array": "UArrayProperty",
	"delegate": "UDelegateProperty", "mcdelegate": "UMulticastDelegateProperty",
}
GETTERS = {
	"int8": "UInt8Property", "int16": "UInt16Property", "int32": "UIntProperty", "int64": "UInt64Property",
	"byte": "UByteProperty", "uint16": "UUInt16Property", "uint32": "UUInt32Property", "uint64": "UUInt64Property",
	"float": "UFloatProperty", "double": "UDoubleProperty", "str": "UStrProperty", "name": "UNameProperty",
	"text": "UTextProperty",
}
NEW_FLAGS = "RF_Public | RF_Transient | RF_Native"


def _flags(flags, none="0"):
	return " | ".join(flags) if flags else none


class Declarations:
	"""Construct functions the unit calls, declared up front so definition order does not matter."""

	def __init__(self):
		self.items = {}

	def use(self, return_type, name):
		self.items[name] = return_type
		return f"{name}()"

	def text(self):
		return "".join(f"{ret} {name}();\n" for name, ret in sorted(self.items.items()))


class PropertyWriter:
	"""Writes the statements that create one reflected property inside a construct function."""

	def __init__(self, decls, lines, setters, statics_name):
		self.decls = decls
		self.lines = lines
		self.setters = setters
		self.statics_name = statics_name

	def type_args(self, ptype):
		kind = ptype.kind
		if kind == "object":
			return ", " + self.decls.use("UClass*", naming.z_class_noregister(ptype.name))
		if kind in ("class", "weak"):
			return ", " + self.decls.use("UClass*", naming.z_class_noregister(ptype.name))
		if kind == "struct":
			return ", " + self.decls.use("UScriptStruct*", naming.z_struct(ptype.name))
		if kind == "enum":
			return ", " + self.decls.use("UEnum*", naming.z_enum(ptype.name))
		if kind in ("delegate", "mcdelegate"):
			return ", " + self.decls.use("UFunction*", naming.z_delegate(ptype.name))
		if kind == "array":
			return f", TScriptArrayOps<{ptype.inner.cpp}>::Get()"
		return ""

	def write(self, outer, container, name, ptype, flags, array_dim=False, rep_notify="", native_bool_type=None):
		var = f"NewProp_{name}"
		needs_var = ptype.kind == "array" or array_dim or rep_notify
		cls = PROPERTY_CLASSES[ptype.kind]
		head = f'new({outer}, TEXT("{name}"), {NEW_FLAGS}) {cls}(FPostConstructInitializeProperties(), EC_CppProperty, '
		if ptype.kind == "bool":
			setter = f"SetBit_{container.replace('::', '_')}_{name}"
			value = "true" if native_bool_type == "bool" else "1"
			self.setters.append(
				f"\tNO_SANITIZE_VPTR static void {setter}(void* Obj) {{ (({container}*)Obj)->{name} = {value}; }}\n")
			size_type = native_bool_type
			is_native = "true" if native_bool_type == "bool" else "false"
			args = f"{flags}, &{self.statics_name}::{setter}, sizeof({container}), sizeof({size_type}), {is_native})"
		else:
			args = f"STRUCT_OFFSET({container}, {name}), {flags}{self.type_args(ptype)})"
		statement = head + args
		if needs_var:
			self.lines.append(f"\t\t\t{cls}* {var} = {statement};")
		else:
			self.lines.append(f"\t\t\t{statement};")
		if ptype.kind == "array":
			inner = ptype.inner
			inner_cls = PROPERTY_CLASSES[inner.kind]
			self.lines.append(
				f'\t\t\tnew({var}, TEXT("{name}"), {NEW_FLAGS}) {inner_cls}(FPostConstructInitializeProperties(), '
				f"EC_CppProperty, 0, 0{self.type_args(inner)});")
		if array_dim:
			self.lines.append(f"\t\t\t{var}->ArrayDim = CPP_ARRAY_DIM({name}, {container});")
		if rep_notify:
			self.lines.append(f'\t\t\t{var}->RepNotifyFunc = FName(TEXT("{rep_notify}"));')


def param_flags(param):
	flags = ["CPF_Parm"]
	if param.type.is_ref:
		flags.append("CPF_OutParm")
		if param.type.is_const:
			flags += ["CPF_ReferenceParm", "CPF_ConstParm"]
	elif param.type.is_const:
		flags.append("CPF_ConstParm")
	return flags


def bool_storage(ptype, bitfield):
	return ptype.cpp if bitfield else "bool"


class UnitWriter:
	def __init__(self, module):
		self.module = module
		self.decls = Declarations()
		self.out = []
		self.event_names = []

	def emit(self, text):
		self.out.append(text)

	# -- parameter blocks and functions ----------------------------------------------------------------------------

	def parms_members(self, function):
		members = [f"\t{p.type.cpp} {p.name}{{}};\n" for p in function.params]
		if function.ret is not None:
			members.append(f"\t{function.ret.cpp} ReturnValue{{}};\n")
		return members

	def write_function_construct(self, function, parms, construct_name, outer_call, setters_list, statics_name):
		lines = []
		writer = PropertyWriter(self.decls, lines, setters_list, statics_name)
		has_block = bool(function.params) or function.ret is not None
		size = f"sizeof({parms})" if has_block else "0"
		props = []
		for param in function.params:
			props.append((param.name, param.type, param_flags(param)))
		if function.ret is not None:
			props.append(("ReturnValue", function.ret, ["CPF_Parm", "CPF_OutParm", "CPF_ReturnParm"]))
		for name, ptype, flags in reversed(props):
			native = "bool" if ptype.kind == "bool" else None
			writer.write("ReturnFunction", parms, name, ptype, _flags(flags), native_bool_type=native)
		self.emit(f"UFunction* {construct_name}()\n{{\n")
		self.emit(f"\tUObject* Outer = {outer_call};\n")
		self.emit("\tstatic UFunction* ReturnFunction = nullptr;\n\tif (!ReturnFunction)\n\t{\n")
		self.emit(f'\t\tReturnFunction = new(Outer, TEXT("{function.name}"), {NEW_FLAGS}) UFunction(FPostConstructInitializeProperties(), '
			f"nullptr, {_flags(function.flags, 'FUNC_None')}, 65535, {size});\n")
		for line in lines:
			self.emit(line[1:] + "\n")
		self.emit("\t\tReturnFunction->Bind();\n\t\tReturnFunction->StaticLink();\n\t}\n\treturn ReturnFunction;\n}\n\n")

	def write_thunk(self, cls, function):
		result_used = function.ret is not None
		self.emit(f"void {cls.name}::exec{function.name}(FFrame& Stack, void* const{' Result' if result_used else ''})\n{{\n")
		args = []
		for param in function.params:
			self.emit(f"\t{self.p_get(param)};\n")
			args.append(f"Z_Param_{param.name}")
		self.emit("\tP_FINISH;\n")
		call_args = ", ".join(args)
		target = f"{cls.name}::" if function.is_static else "this->"
		if function.kind == "rpc":
			if function.validated:
				self.emit(f"\tif (!this->{function.name}_Validate({call_args}))\n\t{{\n")
				self.emit(f'\t\tRPC_ValidateFailed(TEXT("{function.name}_Validate"));\n\t\treturn;\n\t}}\n')
			self.emit(f"\tthis->{function.name}_Implementation({call_args});\n")
		else:
			callee = f"{function.name}_Implementation" if function.kind == "nativeevent" else function.name
			call = f"{target}{callee}({call_args})"
			if result_used:
				self.emit(f"\t*({function.ret.cpp}*)Result = {call};\n")
			else:
				self.emit(f"\t{call};\n")
		self.emit("}\n\n")

	def p_get(self, param):
		ptype = param.type
		ref = "_REF" if ptype.is_ref else ""
		name = f"Z_Param_{param.name}"
		kind = ptype.kind
		if kind == "bool":
			return f"P_GET_UBOOL{ref}({name})"
		if kind == "object":
			return f"P_GET_OBJECT{ref}({ptype.name}, {name})"
		if kind == "class":
			return f"P_GET_OBJECT(UClass, {name})"
		if kind == "struct":
			return f"P_GET_STRUCT{ref}({ptype.cpp}, {name})"
		if kind == "enum":
			return f"P_GET_ENUM{ref}({ptype.cpp}, {name})"
		if kind == "array":
			return f"P_GET_TARRAY{ref}({ptype.inner.cpp}, {name})"
		return f"P_GET_PROPERTY{ref}({GETTERS[kind]}, {name})"

	def write_stub(self, cls, function):
		"""The caller's side of an event or remote call: look the function up and process it."""
		const = " const" if function.is_const else ""
		event = naming.event_name(self.module.name, function.name)
		if (event, function.name) not in self.event_names:
			self.event_names.append((event, function.name))
		self.emit(f"{function.ret_text} {cls.name}::{function.name}({param_list(function)}){const}\n{{\n")
		self_expr = f"const_cast<{cls.name}*>(this)" if function.is_const else "this"
		has_block = bool(function.params) or function.ret is not None
		if has_block:
			self.emit(f"\t{naming.parms_struct(function)} Parms;\n")
			for param in function.params:
				self.emit(f"\tParms.{param.name} = {param.name};\n")
		block = "&Parms" if has_block else "nullptr"
		self.emit(f"\t{self_expr}->ProcessEvent(FindFunctionChecked({event}), {block});\n")
		for param in function.params:
			if param.type.is_ref and not param.type.is_const:
				self.emit(f"\t{param.name} = Parms.{param.name};\n")
		if function.ret is not None:
			self.emit("\treturn Parms.ReturnValue;\n")
		self.emit("}\n\n")

	# -- classes ---------------------------------------------------------------------------------------------------

	def write_class(self, cls):
		name = cls.name
		construct = naming.z_class(name)
		self.decls.use("UClass*", construct)
		statics_name = naming.statics(construct)
		self.emit(f"// {name}\n")
		natives = [f for f in cls.functions if f.kind != "event"]
		self.emit(f"void {name}::StaticRegisterNatives{name}()\n{{\n")
		for function in natives:
			self.emit(f'\tFNativeFunctionRegistrar::RegisterFunction({name}::StaticClass(), "{function.name}", (Native)&{name}::exec{function.name});\n')
		self.emit("}\n")
		within = self.decls.use("UClass*", naming.z_class_noregister(cls.within))[:-2] if cls.within else "nullptr"
		self.emit(f"IMPLEMENT_CLASS({name}, {within})\n")
		self.emit(f"UClass* {naming.z_class_noregister(name)}()\n{{\n\treturn {name}::StaticClass();\n}}\n\n")
		for function in cls.functions:
			if function.params or function.ret is not None:
				self.emit(f"struct {naming.parms_struct(function)}\n{{\n{''.join(self.parms_members(function))}}};\n")
		if any(f.params or f.ret is not None for f in cls.functions):
			self.emit("\n")
		for function in natives:
			self.write_thunk(cls, function)
		for function in cls.functions:
			if function.kind in ("event", "nativeevent", "rpc"):
				self.write_stub(cls, function)

		setters = []
		saved = self.out
		self.out = []
		for function in cls.functions:
			self.write_function_construct(function, naming.parms_struct(function),
				naming.z_function(name, function.name), f"{construct}()", setters, statics_name)
		functions_text = self.out
		self.out = saved
		for delegate in cls.delegates:
			self.write_delegate(delegate, f"{construct}()")

		lines = []
		writer = PropertyWriter(self.decls, lines, setters, statics_name)
		for prop in reversed(cls.properties):
			native = bool_storage(prop.type, prop.bitfield) if prop.type.kind == "bool" else None
			writer.write("OuterClass", name, prop.name, prop.type, _flags(prop.flags), prop.array_dim, prop.rep_notify, native)
		children = [naming.z_function(name, f.name) for f in cls.functions]
		children += [naming.z_delegate(d.type_name) for d in cls.delegates]

		if setters:
			self.emit(f"struct {statics_name}\n{{\n{''.join(setters)}}};\n\n")
		self.out.extend(functions_text)
		self.emit(f"UClass* {construct}()\n{{\n\tstatic UClass* OuterClass = nullptr;\n\tif (!OuterClass)\n\t{{\n")
		self.emit(f"\t\t{self.decls.use('UClass*', naming.z_class(cls.base))};\n")
		self.emit(f"\t\t{self.decls.use('UPackage*', naming.z_package(self.module.name))};\n")
		self.emit(f"\t\tOuterClass = {name}::StaticClass();\n")
		self.emit("\t\tif (!(OuterClass->ClassFlags & CLASS_Constructed))\n\t\t{\n")
		self.emit("\t\t\tUObjectForceRegistration(OuterClass);\n")
		self.emit(f"\t\t\tOuterClass->ClassFlags |= {name}::StaticClassFlags | CLASS_Constructed;\n")
		for child in reversed(children):
			self.emit(f"\t\t\tOuterClass->LinkChild({self.decls.use('UFunction*', child)});\n")
		for line in lines:
			self.emit(line + "\n")
		for child in children:
			self.emit(f"\t\t\tOuterClass->AddFunctionToFunctionMap({child}());\n")
		if cls.config:
			self.emit(f'\t\t\tOuterClass->ClassConfigName = FName(TEXT("{cls.config}"));\n')
		self.emit("\t\t\tOuterClass->StaticLink();\n\t\t}\n\t}\n\tcheck(OuterClass->GetClass());\n\treturn OuterClass;\n}\n\n")

	def write_delegate(self, delegate, outer_call):
		construct = naming.z_delegate(delegate.type_name)
		self.decls.use("UFunction*", construct)
		setters = []
		statics_name = naming.statics(construct)
		saved = self.out
		self.out = []
		self.write_function_construct(delegate.function, naming.delegate_parms_struct(delegate), construct, outer_call,
			setters, statics_name)
		body = self.out
		self.out = saved
		if setters:
			self.emit(f"struct {statics_name}\n{{\n{''.join(setters)}}};\n\n")
		self.out.extend(body)

	# -- structs and enums -----------------------------------------------------------------------------------------

	def write_struct(self, struct):
		construct = naming.z_struct(struct.name)
		self.decls.use("UScriptStruct*", construct)
		statics_name = naming.statics(construct)
		self.emit(f"// {struct.name}\n")
		if not struct.noexport:
			self.emit(f"UScriptStruct* {struct.name}::StaticStruct()\n{{\n\treturn {construct}();\n}}\n")
		lines = []
		setters = []
		writer = PropertyWriter(self.decls, lines, setters, statics_name)
		for prop in reversed(struct.properties):
			native = bool_storage(prop.type, prop.bitfield) if prop.type.kind == "bool" else None
			writer.write("ReturnStruct", struct.name, prop.name, prop.type, _flags(prop.flags), prop.array_dim, prop.rep_notify, native)
		if setters:
			self.emit(f"struct {statics_name}\n{{\n{''.join(setters)}}};\n\n")
		super_struct = self.decls.use("UScriptStruct*", naming.z_struct(struct.base)) if struct.base else "nullptr"
		self.emit(f"UScriptStruct* {construct}()\n{{\n")
		self.emit(f"\tUPackage* Outer = {self.decls.use('UPackage*', naming.z_package(self.module.name))};\n")
		self.emit("\tstatic UScriptStruct* ReturnStruct = nullptr;\n\tif (!ReturnStruct)\n\t{\n")
		self.emit(f'\t\tReturnStruct = new(Outer, TEXT("{struct.registered_name}"), {NEW_FLAGS}) UScriptStruct(FPostConstructInitializeProperties(), '
			f"{super_struct}, nullptr, {_flags(struct.flags, 'STRUCT_NoFlags')}, sizeof({struct.name}), alignof({struct.name}));\n")
		for line in lines:
			self.emit(line[1:] + "\n")
		self.emit("\t\tReturnStruct->StaticLink();\n\t}\n\treturn ReturnStruct;\n}\n\n")

	def write_enum(self, enum):
		construct = naming.z_enum(enum.name)
		self.decls.use("UEnum*", construct)
		form = {"namespaced": "Namespaced", "enumclass": "EnumClass", "regular": "Regular"}[enum.form]
		self.emit(f"UEnum* {construct}()\n{{\n")
		self.emit(f"\tUPackage* Outer = {self.decls.use('UPackage*', naming.z_package(self.module.name))};\n")
		self.emit("\tstatic UEnum* ReturnEnum = nullptr;\n\tif (!ReturnEnum)\n\t{\n")
		self.emit(f'\t\tReturnEnum = new(Outer, TEXT("{enum.name}"), {NEW_FLAGS}) UEnum(FPostConstructInitializeProperties());\n')
		self.emit("\t\tTArray<TPair<FName, int64>> EnumNames;\n")
		for entry, value in enum.entries:
			self.emit(f'\t\tEnumNames.Add(TPair<FName, int64>{{FName(TEXT("{entry}")), {value}}});\n')
		self.emit(f"\t\tReturnEnum->SetEnums(EnumNames, UEnum::ECppForm::{form});\n\t}}\n\treturn ReturnEnum;\n}}\n\n")

	# -- module ----------------------------------------------------------------------------------------------------

	def write_package(self, guid):
		module = self.module.name
		self.emit(f"UPackage* {naming.z_package(module)}()\n{{\n\tstatic UPackage* ReturnPackage = nullptr;\n\tif (!ReturnPackage)\n\t{{\n")
		self.emit(f'\t\tReturnPackage = CreatePackage(nullptr, TEXT("{naming.package_path(module)}"));\n')
		self.emit("\t\tReturnPackage->PackageFlags |= PKG_CompiledIn;\n")
		self.emit(f"\t\tReturnPackage->SetGuid(FGuid({', '.join(f'0x{part:08X}u' for part in guid)}));\n")
		for header in self.module.headers:
			for delegate in header.delegates:
				self.emit(f"\t\t{naming.z_delegate(delegate.type_name)}();\n")
		self.emit("\t}\n\treturn ReturnPackage;\n}\n\n")

	def write_registration(self, classes):
		module = self.module.name
		package = naming.package_path(module)
		self.emit("namespace\n{\n")
		self.emit(f"struct FCompiledInRegistration{module}\n{{\n\tFCompiledInRegistration{module}()\n\t{{\n")
		for header in self.module.headers:
			for item in header.items:
				if isinstance(item, Enum):
					self.emit(f'\t\tUObjectCompiledInDeferEnum({naming.z_enum(item.name)}, TEXT("{package}"));\n')
				elif isinstance(item, Struct):
					self.emit(f'\t\tUObjectCompiledInDeferStruct({naming.z_struct(item.name)}, TEXT("{package}"));\n')
					self.emit(f'\t\tUScriptStruct::DeferCppStructOps(FName(TEXT("{item.registered_name}")), '
						f"new UScriptStruct::TCppStructOps<{item.name}>);\n")
		for cls in classes:
			self.emit(f"\t\t{cls.name}::StaticClass();\n")
		for event, function_name in self.event_names:
			self.emit(f'\t\t{event} = FName(TEXT("{function_name}"));\n')
		for cls in classes:
			self.emit(f'\t\tUObjectCompiledInDefer({naming.z_class(cls.name)}, TEXT("{cls.name}"));\n')
		self.emit("\t}\n")
		self.emit(f"}} GCompiledInRegistration{module};\n}}\n\n")
		self.emit(f"void EmptyLinkFunctionForGeneratedCode{module}()\n{{\n}}\n")


def ordered_classes(module):
	"""Header order, with every class after its base when both are in this module."""
	classes = module.classes()
	by_name = {cls.name: cls for cls in classes}
	ordered = []
	visiting = set()

	def visit(cls):
		if cls in ordered or cls.name in visiting:
			return
		visiting.add(cls.name)
		if cls.base in by_name:
			visit(by_name[cls.base])
		ordered.append(cls)

	for cls in classes:
		visit(cls)
	return ordered


def generated_unit(module, pch):
	writer = UnitWriter(module)
	classes = ordered_classes(module)
	for header in module.headers:
		for item in header.items:
			if isinstance(item, Enum):
				writer.write_enum(item)
	for header in module.headers:
		for item in header.items:
			if isinstance(item, Struct):
				writer.write_struct(item)
	for header in module.headers:
		for delegate in header.delegates:
			writer.write_delegate(delegate, f"{writer.decls.use('UPackage*', naming.z_package(module.name))}")
	for cls in classes:
		writer.write_class(cls)
	body_without_package = "".join(writer.out)
	guid_source = hashlib.md5(body_without_package.encode("utf-8")).digest()
	guid = [int.from_bytes(guid_source[k:k + 4], "little") for k in range(0, 16, 4)]
	writer.write_package(guid)
	writer.write_registration(classes)

	head = [f"// Generated by HeaderTool for the module {module.name}; do not edit.\n"]
	head.append('#pragma GCC diagnostic ignored "-Winvalid-offsetof"\n')
	if pch:
		head.append(f'#include "{pch}"\n')
	head.append('#include "UObject/GeneratedCppIncludes.h"\n')
	for header in module.headers:
		head.append(f'#include "{header.include}"\n')
	head.append("\n")
	head.append(writer.decls.text())
	head.append("\n")
	for event, _function_name in writer.event_names:
		head.append(f"FName {event};\n")
	if writer.event_names:
		head.append("\n")
	return "".join(head) + "".join(writer.out)
