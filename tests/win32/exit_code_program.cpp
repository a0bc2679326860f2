// A program to be started by the tests: it exits with the status given as its argument.

#include <cstdlib>

int main(int argc, char** argv) { return argc == 2 ? std::atoi(argv[1]) : 255; }
