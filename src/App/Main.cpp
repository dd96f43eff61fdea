#include "App/App.h"

int main(int argc, char** argv) {
    BootApp::Main({argv, argv + argc});
}
