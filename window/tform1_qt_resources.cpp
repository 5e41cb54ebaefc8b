// Anchor of the Qt resource library: the form description and icon are compiled in beside it.
