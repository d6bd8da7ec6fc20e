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

// Each of these counts the call and hands it on to the C library's own function of that name.
#define COUNTED(name, params, args)                                                                                    \
    ssize_t name params                                                                                                \
    {                                                                                                                  \
        static ssize_t(*real) params;                                                                                  \
        if (!real) {                                                                                                   \
            real = (ssize_t(*) params)dlsym(RTLD_NEXT, #name);                                                         \
        }                                                                                                              \
        Count(fd);                                                                                                     \
        return real args;                                                                                              \
    }

COUNTED(write, (int fd, const void* data, size_t size), (fd, data, size))
COUNTED(pwrite, (int fd, const void* data, size_t size, off_t offset), (fd, data, size, offset))
COUNTED(pwrite64, (int fd, const void* data, size_t size, off64_t offset), (fd, data, size, offset))
