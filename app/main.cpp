#include "app/App.h"

int main(int argc, char** argv) { return toyshop::runApp(argc, argv); }
