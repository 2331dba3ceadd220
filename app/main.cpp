/*
 * Hands the command line to the host, whose result becomes the exit code.
 */
#include "app/Host.h"

int main(int argc, char** argv) {
    return pizzeria::runHost(argc, argv);
}
