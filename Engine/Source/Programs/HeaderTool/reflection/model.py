"""What the parser finds in a module's headers: reflected classes, structs, enums and delegates."""

from dataclasses import dataclass, field
from typing import List, Optional


@dataclass
class TypeRef:
	"""A reflected type as the property system sees it.

	kind is one of: bool, int8, int16, int32, int64, byte, uint16, uint32, uint64, float, double,
	str, name, text, object, class, weak, struct, enum, array, delegate, mcdelegate.
	cpp is the C++ spelling used in generated declarations (no const, no reference).
	"""
	kind: str
	cpp: str
	name: str = ""  # referenced class, metaclass, struct, enum or delegate (C++ name)
	inner: Optional["TypeRef"] = None
	is_const: bool = False
	is_ref: bool = False


@dataclass
class Property:
	name: str
	type: TypeRef
	flags: List[str]
	array_dim: bool = False
	bitfield: bool = False
	rep_notify: str = ""


@dataclass
class Param:
	name: str
	type: TypeRef
	text: str  # declaration as written, without a default value


@dataclass
class Function:
	name: str
	ret: Optional[TypeRef]
	ret_text: str
	params: List[Param]
	flags: List[str]
	kind: str  # native, event, nativeevent, rpc, delegate
	is_static: bool = False
	is_const: bool = False
	validated: bool = False
	owner: str = ""  # C++ name of the owning class; empty for a package-level delegate


@dataclass
class Delegate:
	type_name: str  # C++ type, e.g. FRaceStartingDelegate
	multicast: bool
	function: Function
	scope: str  # enclosing class when declared inside one


@dataclass
class Class:
	name: str
	base: str
	header: "Header"
	flags: List[str] = field(default_factory=list)
	cleared_flags: List[str] = field(default_factory=list)
	config: str = ""
	within: str = ""
	body_line: int = 0
	body_macro: str = ""
	custom_constructor: bool = False
	properties: List[Property] = field(default_factory=list)
	functions: List[Function] = field(default_factory=list)
	delegates: List[Delegate] = field(default_factory=list)

	@property
	def registered_name(self):
		return self.name[1:]


@dataclass
class Struct:
	name: str
	base: str
	header: "Header"
	flags: List[str] = field(default_factory=list)
	body_line: int = 0
	noexport: bool = False
	properties: List[Property] = field(default_factory=list)

	@property
	def registered_name(self):
		return self.name[1:]


@dataclass
class Enum:
	name: str
	form: str  # namespaced, enumclass, regular
	entries: List[tuple]  # (entry name, value)
	header: "Header"


@dataclass
class Header:
	path: str
	include: str  # how the generated unit includes it
	base_name: str
	file_id: str
	items: list = field(default_factory=list)  # classes, structs, enums, delegates in declaration order
	delegates: List[Delegate] = field(default_factory=list)  # file-level delegates


@dataclass
class Module:
	name: str
	headers: List[Header] = field(default_factory=list)

	def classes(self):
		return [item for header in self.headers for item in header.items if isinstance(item, Class)]
