#include "App/App.h"

int main(int argc, char** argv) {
    RunApp({argv, argv + argc});
}
