"""The shared kit of every asset generator: palette, SVG helpers, clip-JSON writer, sound writer."""
