#include <cstdio>

int main() {
    std::puts("Palomir");
    return 0;
}
