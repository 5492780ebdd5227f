// The precompiled headers are built as part of this otherwise empty target.
