"""Reads the C++ type of a reflected property or parameter into a TypeRef."""

from .errors import HeaderError
from .model import TypeRef

NUMERIC = {
	"bool": "bool", "int8": "int8", "int16": "int16", "int32": "int32", "int64": "int64", "uint8": "byte",
	"uint16": "uint16", "uint32": "uint32", "uint64": "uint64", "float": "float", "double": "double",
}
STRINGS = {"FString": "str", "FName": "name", "FText": "text"}
ELABORATE = {"class", "struct", "enum"}


class TypeContext:
	"""What the parser knows of the module's own types while it reads a type."""

	def __init__(self):
		self.namespaced_enums = set()
		self.regular_enums = set()
		self.delegates = {}  # C++ type name -> multicast?


def _split_template_args(tokens):
	args = []
	depth = 0
	current = []
	for tok in tokens:
		if tok.text == "<":
			depth += 1
		elif tok.text == ">":
			depth -= 1
		if tok.text == "," and depth == 0:
			args.append(current)
			current = []
		else:
			current.append(tok)
	args.append(current)
	return args


def _template(tokens, path):
	"""Splits `Name < args >` into the name and its single argument tokens."""
	if len(tokens) < 4 or tokens[1].text != "<" or tokens[-1].text != ">":
		raise HeaderError(path, tokens[0].line, f"malformed template type '{' '.join(t.text for t in tokens)}'")
	args = _split_template_args(tokens[2:-1])
	if len(args) != 1:
		raise HeaderError(path, tokens[0].line, f"{tokens[0].text} takes one type argument here")
	return args[0]


def _class_name(tokens, path):
	names = [t.text for t in tokens if t.text not in ELABORATE and t.text != "const"]
	if len(names) < 1 or not names[0][:1].isalpha():
		raise HeaderError(path, tokens[0].line, "expected a class name")
	return "".join(names).rstrip("*").rstrip()


def parse_type(tokens, ctx, path, allow_ref=False):
	"""tokens: the type without the declared name. Returns a TypeRef."""
	if not tokens:
		raise HeaderError(path, 0, "missing type")
	line = tokens[0].line
	toks = list(tokens)
	is_const = False
	is_ref = False
	while toks and toks[0].text in ("const", "mutable"):
		is_const = is_const or toks[0].text == "const"
		toks = toks[1:]
	if toks and toks[-1].text == "&":
		if not allow_ref:
			raise HeaderError(path, line, "references are only allowed for parameters")
		is_ref = True
		toks = toks[:-1]
	while toks and toks[-1].text == "const":
		is_const = True
		toks = toks[:-1]
	if not toks:
		raise HeaderError(path, line, "missing type")
	if toks[0].text in ELABORATE:
		toks = toks[1:]
	text = " ".join(t.text for t in toks)
	head = toks[0].text
	pointer = toks[-1].text == "*"

	def make(kind, cpp, name="", inner=None):
		return TypeRef(kind, cpp, name, inner, is_const, is_ref)

	if pointer:
		if len(toks) > 2 and not (len(toks) == 3 and toks[0].text in ELABORATE):
			raise HeaderError(path, line, f"unsupported pointer type '{text}'")
		name = toks[0].text if toks[0].text not in ELABORATE else toks[1].text
		if name == "UClass":
			return make("class", "UClass*", "UObject")
		if name[:1] in ("U", "A") and name[1:2].isupper():
			return make("object", f"{'const ' if is_const else ''}class {name}*", name)
		raise HeaderError(path, line, f"pointer to '{name}' is not a reflected object type")
	if len(toks) == 1:
		if head in NUMERIC:
			return make(NUMERIC[head], head)
		if head in STRINGS:
			return make(STRINGS[head], head)
		if head in ctx.delegates:
			return make("mcdelegate" if ctx.delegates[head] else "delegate", head, head)
		if head in ctx.namespaced_enums:
			raise HeaderError(path, line, f"use TEnumAsByte<{head}::Type> for the namespaced enum {head}")
		if head in ctx.regular_enums:
			raise HeaderError(path, line, f"use TEnumAsByte<{head}> for the enum {head}")
		if head[:1] == "E" and head[1:2].isupper():
			return make("enum", head, head)
		if head[:1] == "F" and head[1:2].isupper():
			return make("struct", head, head)
		raise HeaderError(path, line, f"unsupported property type '{head}'")
	if len(toks) == 3 and toks[1].text == "::" and toks[2].text == "Type":
		raise HeaderError(path, line, f"use TEnumAsByte<{head}::Type> for the namespaced enum {head}")
	if head == "TEnumAsByte":
		arg = _template(toks, path)
		enum_name = arg[0].text if arg[0].text not in ELABORATE else arg[1].text
		return make("enum", f"TEnumAsByte<{' '.join(t.text for t in arg)}>", enum_name)
	if head == "TSubclassOf":
		meta = _class_name(_template(toks, path), path)
		return make("class", f"TSubclassOf<class {meta}>", meta)
	if head == "TSubobjectPtr":
		target = _class_name(_template(toks, path), path)
		return make("object", f"TSubobjectPtr<class {target}>", target)
	if head == "TWeakObjectPtr":
		target = _class_name(_template(toks, path), path)
		return make("weak", f"TWeakObjectPtr<class {target}>", target)
	if head == "TArray":
		inner = parse_type(_template(toks, path), ctx, path)
		if inner.kind == "array":
			raise HeaderError(path, line, "arrays of arrays are not supported")
		if inner.kind == "bool":
			raise HeaderError(path, line, "TArray<bool> is not supported")
		return make("array", f"TArray<{inner.cpp}>", inner=inner)
	raise HeaderError(path, line, f"unsupported property type '{text}'")
