"""Parses the reflected declarations of one header into the model."""

import os
import re

from . import markers as specifier_rules
from .errors import HeaderError
from .lexer import preprocess, tokenize
from .model import Class, Delegate, Enum, Function, Param, Property, Struct
from .types import parse_type

BODY_MACROS = {"GENERATED_UCLASS_BODY", "GENERATED_USTRUCT_BODY", "GENERATED_BODY"}
DELEGATE_MACRO = re.compile(r"^DECLARE_DYNAMIC_(MULTICAST_)?DELEGATE(_RetVal)?(?:_(One|Two|Three|Four|Five|Six|Seven|Eight)Params?)?$")
PARAM_COUNTS = {None: 0, "One": 1, "Two": 2, "Three": 3, "Four": 4, "Five": 5, "Six": 6, "Seven": 7, "Eight": 8}
FUNCTION_PREFIX_WORDS = {"virtual", "static", "inline", "FORCEINLINE", "explicit", "FORCENOINLINE"}


def join_tokens(tokens):
	"""Spells tokens back as C++ the way a person would write them."""
	out = ""
	prev = ""
	for tok in tokens:
		text = tok.text
		if out and not (text in ("*", "&", ",", ">", "::", ")", "]", "[") or prev in ("<", "::", "(", "[")):
			out += " "
		out += text
		prev = text
	return out


def scan_module_types(text, ctx):
	"""First pass over a header: names of enums and delegates, so that other headers' types resolve."""
	for m in re.finditer(r"UENUM\s*\([^)]*\)\s*namespace\s+(\w+)", text):
		ctx.namespaced_enums.add(m.group(1))
	for m in re.finditer(r"UENUM\s*\([^)]*\)\s*enum\s+(?!class\b)(\w+)", text):
		ctx.regular_enums.add(m.group(1))
	for m in re.finditer(r"^[ \t]*(DECLARE_DYNAMIC_\w*)\s*\(([^)]*)\)", text, re.M):
		shape = DELEGATE_MACRO.match(m.group(1))
		if not shape:
			continue
		args = [a.strip() for a in m.group(2).split(",")]
		name = args[1] if shape.group(2) and len(args) > 1 else args[0]
		ctx.delegates[name] = bool(shape.group(1))


class HeaderParser:
	def __init__(self, header, ctx):
		self.header = header
		self.ctx = ctx
		self.path = header.path
		self.tokens = []
		self.source = ""
		self.i = 0

	# -- token helpers -------------------------------------------------------------------------------------------

	def error(self, message, tok=None):
		tok = tok or (self.tokens[self.i] if self.i < len(self.tokens) else None)
		raise HeaderError(self.path, tok.line if tok else 0, message)

	def peek(self, offset=0):
		j = self.i + offset
		return self.tokens[j] if j < len(self.tokens) else None

	def next(self):
		tok = self.peek()
		if tok is None:
			raise HeaderError(self.path, self.tokens[-1].line if self.tokens else 0, "unexpected end of file")
		self.i += 1
		return tok

	def expect(self, text):
		tok = self.next()
		if tok.text != text:
			self.error(f"expected '{text}' but found '{tok.text}'", tok)
		return tok

	def read_parens(self):
		"""Reads `( ... )` and returns the tokens inside."""
		self.expect("(")
		depth = 1
		start = self.i
		while True:
			tok = self.next()
			if tok.text == "(":
				depth += 1
			elif tok.text == ")":
				depth -= 1
				if depth == 0:
					return self.tokens[start:self.i - 1]

	def skip_block(self):
		"""Skips a balanced `{ ... }` starting at the current `{`."""
		self.expect("{")
		depth = 1
		while depth:
			tok = self.next()
			if tok.text == "{":
				depth += 1
			elif tok.text == "}":
				depth -= 1

	def read_declaration(self, stop_at_brace):
		"""Reads tokens up to `;` (or `{` for functions) at nesting depth zero; consumes the terminator."""
		start = self.i
		depth = 0
		while True:
			tok = self.next()
			if tok.text in ("(", "[", "{"):
				if tok.text == "{" and depth == 0 and stop_at_brace:
					self.i -= 1
					decl = self.tokens[start:self.i]
					self.skip_block()
					if self.peek() is not None and self.peek().text == ";":
						self.i += 1
					return decl
				depth += 1
			elif tok.text in (")", "]", "}"):
				depth -= 1
			elif tok.text == ";" and depth == 0:
				return self.tokens[start:self.i - 1]

	# -- header ----------------------------------------------------------------------------------------------------

	def parse(self, text):
		pre = preprocess(text, self.path)
		self._check_generated_include(pre.includes)
		self.source = pre.text
		self.tokens = tokenize(pre.text, self.path)
		self.i = 0
		while self.i < len(self.tokens):
			tok = self.tokens[self.i]
			if tok.kind == "ident":
				if tok.text == "UCLASS":
					self.i += 1
					self.header.items.append(self.parse_class(specifier_rules.parse_specifier_tokens(self.read_parens(), self.path), tok))
					continue
				if tok.text == "USTRUCT":
					self.i += 1
					self.header.items.append(self.parse_struct(specifier_rules.parse_specifier_tokens(self.read_parens(), self.path), tok))
					continue
				if tok.text == "UENUM":
					self.i += 1
					self.header.items.append(self.parse_enum(specifier_rules.parse_specifier_tokens(self.read_parens(), self.path), tok))
					continue
				if tok.text == "UINTERFACE":
					self.error("UINTERFACE is not supported", tok)
				if DELEGATE_MACRO.match(tok.text):
					delegate = self.parse_delegate("")
					self.header.delegates.append(delegate)
					self.header.items.append(delegate)
					continue
				if tok.text in BODY_MACROS or tok.text in ("UPROPERTY", "UFUNCTION"):
					self.error(f"{tok.text} outside of a reflected class or struct", tok)
			self.i += 1
		self._assign_delegate_owners()

	def _check_generated_include(self, includes):
		expected = f'"{self.header.base_name}.generated.h"'
		if not includes or includes[-1][1] != expected:
			line = includes[-1][0] if includes else 1
			raise HeaderError(self.path, line, f"#include {expected} must be the last include of a reflected header")

	def _assign_delegate_owners(self):
		# A delegate declared at file scope belongs to the first class declared after it, else to the package.
		pending = []
		for item in self.header.items:
			if isinstance(item, Delegate):
				pending.append(item)
			elif isinstance(item, Class):
				for delegate in pending:
					delegate.function.owner = item.name
					item.delegates.append(delegate)
				pending = []
		self.header.delegates = pending
		self.header.items = [item for item in self.header.items if not isinstance(item, Delegate)]

	# -- classes and structs ---------------------------------------------------------------------------------------

	def _skip_api_macro(self):
		tok = self.peek()
		if tok is not None and tok.kind == "ident" and tok.text.endswith("_API"):
			self.i += 1

	def _read_base(self):
		"""After the type name: `: public Base, ...` up to `{`. Returns the first base or ""."""
		base = ""
		if self.peek().text == "final":
			self.i += 1
		if self.peek().text == ":":
			self.i += 1
			while self.peek().text in ("public", "protected", "private", "virtual"):
				self.i += 1
			base_tok = self.next()
			if base_tok.kind != "ident":
				self.error("expected a base type name", base_tok)
			base = base_tok.text
		while self.peek().text != "{":
			if self.peek().text == ";":
				self.error("a reflected type needs a body")
			self.i += 1
		return base

	def parse_class(self, specifiers, marker):
		self.expect("class")
		self._skip_api_macro()
		name_tok = self.next()
		name = name_tok.text
		if name[:1] not in ("U", "A") or not name[1:2].isupper():
			self.error(f"class name '{name}' needs the U or A prefix", name_tok)
		base = self._read_base()
		if not base:
			self.error(f"class {name} needs a reflected base class", name_tok)
		flags, cleared, config, within, custom_ctor = specifier_rules.class_flags(specifiers, self.path)
		if within and not (within[:1] == "U" and within[1:2].isupper()):
			within = "U" + within
		cls = Class(name=name, base=base, header=self.header, flags=specifier_rules.unique(flags),
			cleared_flags=cleared, config=config, within=within, custom_constructor=custom_ctor)
		self._parse_body(cls, "private")
		if not cls.body_line:
			self.error(f"class {name} has no GENERATED_UCLASS_BODY()", name_tok)
		return cls

	def parse_struct(self, specifiers, marker):
		self.expect("struct")
		self._skip_api_macro()
		name_tok = self.next()
		name = name_tok.text
		if name[:1] != "F":
			self.error(f"struct name '{name}' needs the F prefix", name_tok)
		base = self._read_base()
		flags, noexport = specifier_rules.struct_flags(specifiers, self.path)
		struct = Struct(name=name, base=base, header=self.header, flags=specifier_rules.unique(flags), noexport=noexport)
		self._parse_body(struct, "public")
		if not struct.body_line and not noexport:
			self.error(f"struct {name} has no GENERATED_USTRUCT_BODY()", name_tok)
		return struct

	def _parse_body(self, owner, access):
		is_class = isinstance(owner, Class)
		self.expect("{")
		while True:
			tok = self.next()
			text = tok.text
			if text == "}":
				self.expect(";")
				return
			if text in ("public", "protected", "private") and self.peek().text == ":":
				access = text
				self.i += 1
			elif text in BODY_MACROS:
				self.read_parens()
				if self.peek() is not None and self.peek().text == ";":
					self.i += 1
				if owner.body_line:
					self.error(f"second {text} in {owner.name}", tok)
				owner.body_line = tok.line
				if is_class:
					owner.body_macro = text
					access = "private" if text == "GENERATED_BODY" else "public"
			elif text == "UPROPERTY":
				markers_found = specifier_rules.parse_specifier_tokens(self.read_parens(), self.path)
				owner.properties.append(self.parse_property(markers_found, self.read_declaration(False), access, tok))
			elif text == "UFUNCTION":
				if not is_class:
					self.error("UFUNCTION is only allowed in classes", tok)
				markers_found = specifier_rules.parse_specifier_tokens(self.read_parens(), self.path)
				owner.functions.append(self.parse_function(markers_found, self.read_declaration(True), access, owner.name, tok))
			elif DELEGATE_MACRO.match(text):
				if not is_class:
					self.error("dynamic delegates can only be declared in classes or at file scope", tok)
				self.i -= 1
				delegate = self.parse_delegate(owner.name)
				delegate.function.owner = owner.name
				owner.delegates.append(delegate)
			elif text in ("UCLASS", "USTRUCT", "UENUM"):
				self.error(f"{text} cannot be nested in another type", tok)
			elif text == "{":
				self.i -= 1
				self.skip_block()

	# -- members ---------------------------------------------------------------------------------------------------

	def parse_property(self, specifiers, decl, access, marker):
		if not decl:
			self.error("UPROPERTY without a declaration", marker)
		toks = list(decl)
		# Drop a default member initialiser.
		depth = 0
		for j, tok in enumerate(toks):
			if tok.text in ("<", "[", "("):
				depth += 1
			elif tok.text in (">", "]", ")"):
				depth -= 1
			elif depth == 0 and tok.text in ("=", "{") and j > 0:
				toks = toks[:j]
				break
		bitfield = False
		array_dim = False
		if len(toks) >= 3 and toks[-2].text == ":" and toks[-1].kind == "number":
			if toks[-1].text != "1":
				self.error("only one-bit bit fields can be reflected", toks[-1])
			bitfield = True
			toks = toks[:-2]
		if toks and toks[-1].text == "]":
			start = max(j for j, tok in enumerate(toks) if tok.text == "[")
			array_dim = True
			toks = toks[:start]
		if len(toks) < 2 or toks[-1].kind != "ident":
			self.error("cannot read the property declaration", marker)
		name = toks[-1].text
		angle = 0
		for tok in toks:
			angle += 1 if tok.text == "<" else -1 if tok.text == ">" else 0
			if tok.text == "," and angle == 0:
				self.error("declare one reflected property per UPROPERTY", marker)
		ptype = parse_type(toks[:-1], self.ctx, self.path)
		if bitfield:
			if ptype.kind not in ("byte", "uint16", "uint32"):
				self.error("a bit field must be uint8, uint16 or uint32", marker)
			ptype.kind = "bool"
		if ptype.kind == "bool" and array_dim:
			self.error("static arrays of bool are not supported", marker)
		flags, rep_notify = specifier_rules.property_flags(specifiers, self.path)
		if access == "protected":
			flags.append("CPF_Protected")
		return Property(name=name, type=ptype, flags=specifier_rules.unique(flags),
			array_dim=array_dim, bitfield=bitfield, rep_notify=rep_notify)

	def _parse_params(self, tokens):
		params = []
		if not tokens or (len(tokens) == 1 and tokens[0].text == "void"):
			return params
		groups = [[]]
		depth = 0
		for tok in tokens:
			if tok.text in ("<", "(", "{", "["):
				depth += 1
			elif tok.text in (">", ")", "}", "]"):
				depth -= 1
			if tok.text == "," and depth == 0:
				groups.append([])
			else:
				groups[-1].append(tok)
		for group in groups:
			if group and group[0].text == "UPARAM":
				close = next(j for j, tok in enumerate(group) if tok.text == ")")
				group = group[close + 1:]
			for j, tok in enumerate(group):
				if tok.text == "=":
					group = group[:j]
					break
			if len(group) < 2 or group[-1].kind != "ident":
				self.error("every reflected parameter needs a type and a name", group[0] if group else None)
			ptype = parse_type(group[:-1], self.ctx, self.path, allow_ref=True)
			if ptype.kind in ("delegate", "mcdelegate", "weak"):
				self.error(f"parameters of type {ptype.cpp} are not supported", group[0])
			if ptype.kind == "class" and ptype.is_ref and not ptype.is_const:
				self.error("class references cannot be passed by non-const reference", group[0])
			params.append(Param(name=group[-1].text, type=ptype, text=join_tokens(group)))
		return params

	def parse_function(self, specifiers, decl, access, owner, marker):
		paren = None
		angle = 0
		for j, tok in enumerate(decl):
			if tok.text == "<":
				angle += 1
			elif tok.text == ">":
				angle -= 1
			elif tok.text == "(" and angle == 0 and j > 0 and decl[j - 1].kind == "ident":
				paren = j
				break
		if paren is None:
			self.error("cannot read the function declaration", marker)
		name = decl[paren - 1].text
		prefix = decl[:paren - 1]
		is_static = any(tok.text == "static" for tok in prefix)
		is_virtual = any(tok.text == "virtual" for tok in prefix)
		ret_tokens = [tok for tok in prefix if tok.text not in FUNCTION_PREFIX_WORDS and not tok.text.endswith("_API")]
		depth = 0
		close = paren
		for j in range(paren, len(decl)):
			if decl[j].text == "(":
				depth += 1
			elif decl[j].text == ")":
				depth -= 1
				if depth == 0:
					close = j
					break
		params = self._parse_params(decl[paren + 1:close])
		suffix = [tok.text for tok in decl[close + 1:]]
		is_const = "const" in suffix
		if not ret_tokens:
			self.error(f"function {name} needs a return type", marker)
		ret = None
		ret_text = join_tokens(ret_tokens)
		if ret_text != "void":
			ret = parse_type(ret_tokens, self.ctx, self.path)
			if ret.kind in ("delegate", "mcdelegate", "weak"):
				self.error(f"functions cannot return {ret.cpp}", marker)
		found, pure_false = specifier_rules.function_specifiers(specifiers, self.path)
		flags = []
		validated = False
		rpc = [word for word in ("server", "client", "netmulticast") if word in found]
		if len(rpc) > 1:
			self.error(f"function {name} names more than one of Server, Client and NetMulticast", marker)
		if rpc:
			if ret is not None:
				self.error(f"remote function {name} must return void", marker)
			if is_static:
				self.error(f"remote function {name} cannot be static", marker)
			kind = "rpc"
			flags += ["FUNC_Net", "FUNC_Event", "FUNC_Native"]
			flags.append({"server": "FUNC_NetServer", "client": "FUNC_NetClient", "netmulticast": "FUNC_NetMulticast"}[rpc[0]])
			if "reliable" in found:
				flags.append("FUNC_NetReliable")
			if "withvalidation" in found:
				flags.append("FUNC_NetValidate")
				validated = True
		elif "blueprintimplementableevent" in found or "blueprintnativeevent" in found:
			if is_static:
				self.error(f"event {name} cannot be static", marker)
			kind = "event" if "blueprintimplementableevent" in found else "nativeevent"
			flags += ["FUNC_Event", "FUNC_BlueprintEvent", "FUNC_BlueprintCallable"]
			if kind == "nativeevent":
				flags.append("FUNC_Native")
		else:
			kind = "native"
			flags.append("FUNC_Native")
			if not is_virtual:
				flags.append("FUNC_Final")
			if "reliable" in found or "withvalidation" in found:
				self.error(f"{name}: Reliable and WithValidation need Server, Client or NetMulticast", marker)
		if is_static:
			flags += ["FUNC_Static", "FUNC_Final"]
		if "blueprintcallable" in found:
			flags.append("FUNC_BlueprintCallable")
		if "blueprintpure" in found and not pure_false:
			flags += ["FUNC_BlueprintCallable", "FUNC_BlueprintPure"]
		if is_const:
			flags.append("FUNC_Const")
			if "FUNC_BlueprintCallable" in flags and not pure_false:
				flags.append("FUNC_BlueprintPure")
		for word, flag in (("exec", "FUNC_Exec"), ("blueprintauthorityonly", "FUNC_BlueprintAuthorityOnly"),
				("blueprintcosmetic", "FUNC_BlueprintCosmetic")):
			if word in found:
				flags.append(flag)
		flags.append({"public": "FUNC_Public", "protected": "FUNC_Protected", "private": "FUNC_Private"}[access])
		if any(p.type.is_ref for p in params):
			flags.append("FUNC_HasOutParms")
		return Function(name=name, ret=ret, ret_text=ret_text, params=params, flags=specifier_rules.unique(flags),
			kind=kind, is_static=is_static, is_const=is_const, validated=validated, owner=owner)

	def parse_delegate(self, scope):
		macro = self.next()
		shape = DELEGATE_MACRO.match(macro.text)
		multicast = bool(shape.group(1))
		has_ret = bool(shape.group(2))
		count = PARAM_COUNTS[shape.group(3)]
		if multicast and has_ret:
			self.error("multicast delegates cannot return a value", macro)
		inside = self.read_parens()
		if self.peek() is not None and self.peek().text == ";":
			self.i += 1
		groups = [[]]
		depth = 0
		for tok in inside:
			if tok.text == "<":
				depth += 1
			elif tok.text == ">":
				depth -= 1
			if tok.text == "," and depth == 0:
				groups.append([])
			else:
				groups[-1].append(tok)
		expected = 1 + (1 if has_ret else 0) + 2 * count
		if len(groups) != expected:
			self.error(f"{macro.text} takes {expected} arguments", macro)
		ret = None
		ret_text = "void"
		if has_ret:
			ret = parse_type(groups[0], self.ctx, self.path)
			ret_text = join_tokens(groups[0])
			groups = groups[1:]
		type_name = groups[0][0].text
		params = []
		for k in range(count):
			type_tokens = groups[1 + 2 * k]
			name_tokens = groups[2 + 2 * k]
			ptype = parse_type(type_tokens, self.ctx, self.path, allow_ref=True)
			params.append(Param(name=name_tokens[0].text, type=ptype, text=f"{join_tokens(type_tokens)} {name_tokens[0].text}"))
		flags = ["FUNC_Public", "FUNC_Delegate"]
		if multicast:
			flags.append("FUNC_MulticastDelegate")
		if any(p.type.is_ref for p in params):
			flags.append("FUNC_HasOutParms")
		function = Function(name=f"{type_name[1:]}__DelegateSignature", ret=ret, ret_text=ret_text, params=params,
			flags=flags, kind="delegate", owner=scope)
		return Delegate(type_name=type_name, multicast=multicast, function=function, scope=scope)

	# -- enums -----------------------------------------------------------------------------------------------------

	def parse_enum(self, specifiers, marker):
		specifier_rules.enum_specifiers(specifiers, self.path)
		if self.peek().text == "namespace":
			self.i += 1
			name = self.next().text
			self.expect("{")
			self.expect("enum")
			if self.next().text != "Type":
				self.error(f"the enum inside namespace {name} must be called Type")
			form = "namespaced"
		else:
			self.expect("enum")
			form = "regular"
			if self.peek().text == "class":
				self.i += 1
				form = "enumclass"
			name = self.next().text
		if self.peek().text == ":":
			self.i += 1
			underlying = self.next().text
			if form == "enumclass" and underlying != "uint8":
				self.error(f"reflected enum class {name} must have uint8 as its underlying type")
		elif form == "enumclass":
			self.error(f"reflected enum class {name} must have uint8 as its underlying type")
		entries = self._parse_enum_entries(name, form)
		self.expect(";")
		if form == "namespaced":
			self.expect("}")
			if self.peek() is not None and self.peek().text == ";":
				self.i += 1
		if name[:1] != "E":
			self.error(f"enum name '{name}' needs the E prefix", marker)
		return Enum(name=name, form=form, entries=entries, header=self.header)

	def _parse_enum_entries(self, enum_name, form):
		self.expect("{")
		body_start = self.i
		depth = 1
		while depth:
			tok = self.next()
			if tok.text in ("{", "("):
				depth += 1
			elif tok.text in ("}", ")"):
				depth -= 1
		body = self.tokens[body_start:self.i - 1]
		groups = [[]]
		depth = 0
		for tok in body:
			if tok.text == "(":
				depth += 1
			elif tok.text == ")":
				depth -= 1
			if tok.text == "," and depth == 0:
				groups.append([])
			else:
				groups[-1].append(tok)
		values = {}
		entries = []
		next_value = 0
		for group in groups:
			if not group:
				continue
			name = group[0].text
			rest = group[1:]
			umeta = next((j for j, tok in enumerate(rest) if tok.text == "UMETA"), None)
			if umeta is not None:
				rest = rest[:umeta]
			if rest:
				if rest[0].text != "=":
					self.error(f"cannot read enum entry '{name}'", group[0])
				expr = self.source[rest[1].pos:rest[-1].pos + len(rest[-1].text)]
				value = self._eval_enum_value(expr, values, group[0])
			else:
				value = next_value
			values[name] = value
			next_value = value + 1
			full = name if form == "regular" else f"{enum_name}::{name}"
			entries.append((full, value))
		return entries

	def _eval_enum_value(self, expr, values, tok):
		def ident(match):
			word = match.group(0).split("::")[-1]
			if word not in values:
				self.error(f"enum value '{expr}' refers to unknown '{word}'", tok)
			return str(values[word])

		text = re.sub(r"\b(0[xX][0-9a-fA-F]+|\d+)[uUlL]+\b", r"\1", expr)
		text = re.sub(r"[A-Za-z_]\w*(?:::\w+)*", ident, text)
		try:
			return int(eval(text, {"__builtins__": {}}, {}))
		except Exception:
			self.error(f"cannot evaluate enum value '{expr}'", tok)


def header_file_id(module_name, base_name):
	return f"{module_name}_{re.sub(r'[^A-Za-z0-9_]', '_', base_name)}_h"


def include_name(path, roots):
	for root in roots:
		rel = os.path.relpath(path, root)
		if not rel.startswith(".."):
			return rel.replace(os.sep, "/")
	return path
