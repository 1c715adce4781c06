#!/usr/bin/env python3
"""Reflection generator: reads the reflected declarations of one module's headers and writes
<Header>.generated.h for each of them and <Module>.generated.cpp for the module.

Files are rewritten only when their content changes, so that an unrelated header edit does not
rebuild everything that includes a generated header.
"""

import argparse
import os
import sys

from reflection.emit_header import generated_header
from reflection.emit_unit import generated_unit
from reflection.errors import HeaderError
from reflection.lexer import has_reflection_markers, preprocess
from reflection.model import Header, Module
from reflection.parser import HeaderParser, header_file_id, include_name, scan_module_types
from reflection.types import TypeContext


def write_if_changed(path, text):
	try:
		with open(path, encoding="utf-8") as existing:
			if existing.read() == text:
				return
	except FileNotFoundError:
		pass
	tmp = path + ".tmp"
	with open(tmp, "w", encoding="utf-8") as out:
		out.write(text)
	os.replace(tmp, path)


def find_pch(module_name, roots):
	for root in roots:
		candidate = os.path.join(root, module_name + ".h")
		if os.path.isfile(candidate):
			return module_name + ".h"
	return ""


def build_module(module_name, header_paths, roots):
	module = Module(module_name)
	ctx = TypeContext()
	texts = {}
	for path in sorted(header_paths, key=lambda p: include_name(p, roots)):
		with open(path, encoding="utf-8") as source:
			text = source.read()
		if not has_reflection_markers(text):
			continue
		texts[path] = text
		scan_module_types(preprocess(text, path).text, ctx)
	seen = {}
	for path, text in texts.items():
		base = os.path.splitext(os.path.basename(path))[0]
		if base in seen:
			raise HeaderError(path, 1, f"another reflected header of {module_name} is also called {base}.h ({seen[base]})")
		seen[base] = path
		header = Header(path=path, include=include_name(path, roots), base_name=base, file_id=header_file_id(module_name, base))
		HeaderParser(header, ctx).parse(text)
		module.headers.append(header)
	return module


def main(argv):
	parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
	parser.add_argument("--module", required=True)
	parser.add_argument("--output", required=True, help="directory for the generated files of this module")
	parser.add_argument("--include-root", action="append", default=[], help="directory the module's headers are included from")
	parser.add_argument("--stamp", help="file touched after every successful run")
	parser.add_argument("headers", nargs="*")
	args = parser.parse_args(argv)

	roots = [os.path.abspath(root) for root in args.include_root]
	try:
		module = build_module(args.module, [os.path.abspath(h) for h in args.headers], roots)
	except HeaderError as error:
		print(error, file=sys.stderr)
		return 1

	os.makedirs(args.output, exist_ok=True)
	produced = set()
	for header in module.headers:
		name = header.base_name + ".generated.h"
		write_if_changed(os.path.join(args.output, name), generated_header(module, header))
		produced.add(name)
	if module.headers:
		name = module.name + ".generated.cpp"
		write_if_changed(os.path.join(args.output, name), generated_unit(module, find_pch(module.name, roots)))
		produced.add(name)
	for stale in os.listdir(args.output):
		if stale.endswith((".generated.h", ".generated.cpp")) and stale not in produced:
			os.remove(os.path.join(args.output, stale))
	if args.stamp:
		with open(args.stamp, "w", encoding="utf-8") as stamp:
			stamp.write("")
	return 0


if __name__ == "__main__":
	sys.exit(main(sys.argv[1:]))
