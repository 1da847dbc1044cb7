/* A tiny shared library for the DynamicLibrary tests. */
int StubAnswer(int x) { return x * 2 + 1; }
