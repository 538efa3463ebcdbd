// Temporary bodies for procedures that other parts of the program already call and whose own
// code comes later. Each keeps the program running and does nothing else; whoever writes the
// real procedure deletes its body here.
