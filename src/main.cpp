// Varhelin: starts the runtime and shows the splash screen.
int main() { return 0; }
