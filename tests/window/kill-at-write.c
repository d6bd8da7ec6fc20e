// Preloaded into the game: counts the write calls to the save and its journal, and kills the process at the one that
// KILL_AT_WRITE names, before it is made. With 0 it only counts, and prints the count at the end.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static long writes;
static long killAt = -1;

static int IsSave(int fd)
{
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) {
        return 0;
    }
    path[length] = 0;
    return strstr(path, "/Brindlemark_db") != NULL;
}

static void Count(int fd)
{
    if (killAt < 0) {
        const char* setting = getenv("KILL_AT_WRITE");
        killAt = setting ? atol(setting) : 0;
    }
    if (IsSave(fd) && ++writes == killAt) {
        kill(getpid(), SIGKILL);
    }
}

__attribute__((destructor)) static void Report(void)
{
    if (killAt == 0) {
        fprintf(stderr, "writes to the save: %ld\n", writes);
    }
}

ssize_t write(int fd, const void* data, size_t size)
{
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) {
        real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    }
    Count(fd);
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static ssize_t (*real)(int, const void*, size_t, off_t);
    if (!real) {
        real = (ssize_t(*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    }
    Count(fd);
    return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset)
{
    static ssize_t (*real)(int, const void*, size_t, off64_t);
    if (!real) {
        real = (ssize_t(*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    }
    Count(fd);
    return real(fd, data, size, offset);
}
