// Keeps ostrel_core a valid library while subsystem folders are empty.
