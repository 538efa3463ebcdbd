// Keeps the core library non-empty while its folders are still being filled.
