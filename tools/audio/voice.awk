# Prints a cry as SoX text samples: pulses of the vocal folds, and breath, through four moving resonances.
#   throat  "SIZE ROUGHNESS BREATH". Size 1 is a man and more is deeper; the other two run from 0 to 1.
#   keys    "MS PITCH VOWEL LEVEL, ...", joined by straight lines. Pitch is in hertz, level runs from 0 to 9.
#           The vowels are a e i o u, @ as in "uh", m (closed lips) and h (breath alone).
function random() {
    seed = seed * 16807 % 2147483647
    return 2 * seed / 2147483647 - 1
}

function read_keys(    rows, row, word, shape, f) {
    count = split(keys, rows, ",")
    for (row = 1; row <= count; row++) {
        split(rows[row], word, " ")
        if (split(vowels[word[3]], shape, " ") == 0) {
            print "unknown vowel in: " rows[row] >"/dev/stderr"
            exit 1
        }
        start[row] = word[1] * rate / 1000
        value[row, "pitch"] = word[2]
        value[row, "voiced"] = word[3] != "h"
        value[row, "level"] = word[4] / 9
        for (f = 1; f <= 4; f++) value[row, f] = shape[f] / size
    }
}

function now(name) {
    return value[key, name] + (value[key + 1, name] - value[key, name]) * (i - start[key]) / (start[key + 1] - start[key])
}

function follow_keys(    f, radius) {
    while (i >= start[key + 1]) key++
    pitch = now("pitch")
    voiced = now("voiced")
    level = now("level")
    for (f = 1; f <= 4; f++) {
        radius = exp(-kPi * (70 + 35 * f + 60 * roughness) / rate)
        near[f] = 2 * radius * cos(2 * kPi * now(f) / rate)
        far[f] = -radius * radius
    }
}

# No two pulses are alike, and in a rough voice every other one is weak: that is the growl.
function begin_pulse() {
    phase -= 1
    odd = !odd
    waver = 0.85 * waver + random() * (0.008 + 0.035 * roughness)
    stretch = 1 + waver + 0.12 * roughness * random()
    strength = (1 - 0.6 * roughness * odd) * (1 + (0.08 + 0.5 * roughness) * random())
}

function source(    opening, pulse) {
    phase += pitch * stretch / rate
    if (phase >= 1) begin_pulse()
    opening = phase / kOpenShare
    pulse = opening < 1 ? opening * (2 - 3 * opening) : 0
    return voiced * strength * pulse + random() * (0.35 * (1 - voiced) + breath * (opening < 1 ? 0.5 : 0.2))
}

function resonate(x,    f) {
    for (f = 1; f <= 4; f++) {
        x = (1 - near[f] - far[f]) * x + near[f] * last[f] + far[f] * before[f]
        before[f] = last[f]
        last[f] = x
    }
    return x
}

BEGIN {
    kPi = 3.14159265
    kOpenShare = 0.55
    kSamplesPerUpdate = 16
    vowels["a"] = "780 1220 2600 3500"
    vowels["e"] = "560 1820 2550 3500"
    vowels["i"] = "330 2200 2900 3600"
    vowels["o"] = "520 860 2500 3400"
    vowels["u"] = "340 760 2350 3300"
    vowels["@"] = "610 1250 2450 3400"
    vowels["m"] = "250 1000 2200 3300"
    vowels["h"] = "700 1450 2550 3500"

    split(throat, traits, " ")
    size = traits[1]; roughness = traits[2]; breath = traits[3]
    read_keys()
    key = stretch = strength = 1
    print "; Sample Rate", rate
    for (i = 0; i < start[count]; i++) {
        if (i % kSamplesPerUpdate == 0) follow_keys()
        sample = resonate(level * source())
        # The lips radiate high frequencies better than low ones.
        printf "0 %.7f\n", 0.02 * (sample - 0.8 * previous)
        previous = sample
    }
}
