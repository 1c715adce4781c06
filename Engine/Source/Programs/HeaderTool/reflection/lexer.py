"""Turns a C++ header into tokens the way the reflection parser needs them.

Comments are blanked, preprocessor lines are dropped, and `#if` blocks that the C++ compiler
would see but the reflection must not (`#if CPP`, `#if WITH_EDITOR` ...) are removed while
`#if !CPP` blocks, which only the generator reads, are kept. Line numbers are preserved so
that GENERATED_*_BODY lines match __LINE__ in the compiler.
"""

import re
from dataclasses import dataclass

from .errors import HeaderError

# Macros whose value the generator knows; everything else counts as defined and true.
KNOWN_MACROS = {"CPP": 0, "WITH_EDITOR": 0, "WITH_EDITORONLY_DATA": 0}

MARKER_LINE = re.compile(r"^[ \t]*(UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_[A-Z_]*DELEGATE[A-Za-z_]*)[ \t]*\(", re.M)


def has_reflection_markers(text):
	return MARKER_LINE.search(text) is not None


@dataclass
class Token:
	kind: str  # "ident", "number", "string", "char", "punct"
	text: str
	line: int
	pos: int  # offset in the cleaned source


def strip_comments(text):
	"""Replaces comments by blanks, keeping newlines and string literals."""
	out = []
	i = 0
	n = len(text)
	while i < n:
		c = text[i]
		if c == "/" and i + 1 < n and text[i + 1] == "/":
			while i < n and text[i] != "\n":
				out.append(" ")
				i += 1
		elif c == "/" and i + 1 < n and text[i + 1] == "*":
			end = text.find("*/", i + 2)
			end = n if end < 0 else end + 2
			out.append("".join("\n" if ch == "\n" else " " for ch in text[i:end]))
			i = end
		elif c in "\"'":
			j = i + 1
			while j < n and text[j] != c:
				j += 2 if text[j] == "\\" else 1
			out.append(text[i:j + 1])
			i = j + 1
		else:
			out.append(c)
			i += 1
	return "".join(out)


def _eval_condition(expr, path, line):
	def defined(match):
		name = match.group(1)
		return "0" if name in KNOWN_MACROS and KNOWN_MACROS[name] == 0 else "1"

	expr = re.sub(r"defined\s*\(\s*(\w+)\s*\)", defined, expr)
	expr = re.sub(r"defined\s+(\w+)", defined, expr)

	def ident(match):
		name = match.group(0)
		return str(KNOWN_MACROS.get(name, 1))

	expr = re.sub(r"[A-Za-z_]\w*", ident, expr)
	expr = expr.replace("&&", " and ").replace("||", " or ")
	expr = re.sub(r"!(?!=)", " not ", expr)
	try:
		return bool(eval(expr, {"__builtins__": {}}, {}))
	except Exception as exc:  # a condition we cannot read: keep the block, like the compiler would for true
		raise HeaderError(path, line, f"cannot evaluate preprocessor condition '{expr.strip()}': {exc}")


class Preprocessed:
	def __init__(self, text, includes):
		self.text = text
		self.includes = includes  # [(line, header text)] in order


def preprocess(text, path):
	"""Blanks preprocessor lines and excluded blocks; returns the remaining text and the includes."""
	lines = strip_comments(text).split("\n")
	stack = []  # each entry: [active, taken_branch, parent_active]
	includes = []
	out = []
	i = 0
	while i < len(lines):
		line = lines[i]
		stripped = line.strip()
		if stripped.startswith("#"):
			# Join continuation lines; each joined line is blanked too.
			directive = stripped
			count = 1
			while directive.endswith("\\") and i + count < len(lines):
				directive = directive[:-1] + " " + lines[i + count].strip()
				count += 1
			lineno = i + 1
			active = all(entry[0] for entry in stack)
			m = re.match(r"#\s*(\w+)\s*(.*)", directive)
			word, rest = (m.group(1), m.group(2).strip()) if m else ("", "")
			if word in ("if", "ifdef", "ifndef"):
				if word == "if":
					value = _eval_condition(rest, path, lineno)
				elif word == "ifdef":
					value = True
				else:
					value = rest not in KNOWN_MACROS
				stack.append([value, value, active])
			elif word == "elif":
				if not stack:
					raise HeaderError(path, lineno, "#elif without #if")
				entry = stack[-1]
				if entry[1]:
					entry[0] = False
				else:
					entry[0] = _eval_condition(rest, path, lineno)
					entry[1] = entry[0]
			elif word == "else":
				if not stack:
					raise HeaderError(path, lineno, "#else without #if")
				entry = stack[-1]
				entry[0] = not entry[1]
				entry[1] = True
			elif word == "endif":
				if not stack:
					raise HeaderError(path, lineno, "#endif without #if")
				stack.pop()
			elif word == "include" and active:
				includes.append((lineno, rest))
			out.extend([""] * count)
			i += count
			continue
		out.append(line if all(entry[0] for entry in stack) else "")
		i += 1
	if stack:
		raise HeaderError(path, len(lines), "unterminated #if")
	return Preprocessed("\n".join(out), includes)


_TOKEN = re.compile(
	r"(?P<ws>\s+)"
	r"|(?P<ident>[A-Za-z_]\w*)"
	r"|(?P<number>(?:0[xX][0-9a-fA-F]+|\d+\.?\d*(?:[eE][+-]?\d+)?|\.\d+(?:[eE][+-]?\d+)?)[uUlLfF]*)"
	r"|(?P<string>\"(?:\\.|[^\"\\])*\")"
	r"|(?P<char>'(?:\\.|[^'\\])*')"
	r"|(?P<punct>::|->|&&|\|\||==|!=|<=|>=|[{}()\[\];:,.<>=*&+\-/%!~^|?#])"
)


def tokenize(text, path):
	tokens = []
	line = 1
	pos = 0
	n = len(text)
	while pos < n:
		m = _TOKEN.match(text, pos)
		if not m:
			raise HeaderError(path, line, f"unexpected character {text[pos]!r}")
		kind = m.lastgroup
		value = m.group(0)
		if kind != "ws":
			tokens.append(Token(kind, value, line, pos))
		line += value.count("\n")
		pos = m.end()
	return tokens
