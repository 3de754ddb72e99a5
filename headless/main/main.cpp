#include "headless/runner.h"

int main(int argc, char** argv) { return tq::RunHeadless(argc, argv); }
