# Prints `ms` milliseconds of tiny bursts of noise, about `density` a second, as SoX text samples.
function random() {
    seed = seed * 16807 % 2147483647
    return seed / 2147483647
}

BEGIN {
    decay = exp(-1 / (0.0012 * rate))
    grain = 0.2
    print "; Sample Rate", rate
    for (i = 0; i < ms * rate / 1000; i++) {
        grain = random() < density / rate ? 0.4 * random() ^ 2 : grain * decay
        printf "0 %.6f\n", grain * (2 * random() - 1)
    }
}
