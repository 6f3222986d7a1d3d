/* The anchor of the start-up benchmark: a C program that loads the system libraries the kits link, does
   nothing with them and prints one line, as the example host prints its first line. */
#include <stdio.h>

int main(void) {
    puts("ready");
    fflush(stdout);
    return 0;
}
