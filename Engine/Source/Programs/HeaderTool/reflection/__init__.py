"""The reflection generator: parses module headers and writes their registration code."""
