// Entry point of Varkelm Chronicle on Linux.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::printf("Varkelm Chronicle\n");
    return 0;
}
