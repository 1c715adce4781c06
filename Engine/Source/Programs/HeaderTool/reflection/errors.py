"""The one error type of the generator: a problem in a header, reported as file:line: message."""


class HeaderError(Exception):
	def __init__(self, path, line, message):
		super().__init__(f"{path}:{line}: error: {message}")
		self.path = path
		self.line = line
