// The precompiled headers of the windows are built with this target.
