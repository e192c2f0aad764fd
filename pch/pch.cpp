// The one source of the targets that only make a precompiled header for others to reuse.
