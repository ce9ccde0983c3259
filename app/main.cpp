// The program's entry point: the application object does everything in its
// initialisation.
#include <cstdio>

int main()
{
    std::printf("Ostrel\n");
    return 0;
}
