// varhelin-drive SCRIPT: plays the game headless, step by step.
int main() { return 0; }
