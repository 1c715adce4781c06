"""Names of the generated functions, structs and macros, shared by the header and unit writers."""


def z_class(name):
	return f"Z_Construct_UClass_{name}"


def z_class_noregister(name):
	return f"Z_Construct_UClass_{name}_NoRegister"


def z_struct(name):
	return f"Z_Construct_UScriptStruct_{name}"


def z_enum(name):
	return f"Z_Construct_UEnum_{name}"


def z_function(owner, name):
	return f"Z_Construct_UFunction_{owner}_{name}"


def z_delegate(type_name):
	return f"Z_Construct_UDelegateFunction_{type_name}"


def z_package(module):
	return f"Z_Construct_UPackage_{module}"


def statics(construct_name):
	return f"{construct_name}_Statics"


def parms_struct(function):
	return f"{function.owner[1:]}_event{function.name}_Parms"


def delegate_parms_struct(delegate):
	prefix = f"{delegate.scope}::" if delegate.scope else ""
	return f"{prefix}{delegate.type_name}_Parms"


def event_name(module, function_name):
	return f"{module.upper()}_{function_name}"


def body_macro(file_id, line):
	return f"{file_id}_{line}_GENERATED_BODY"


def package_path(module):
	return f"/Script/{module}"
