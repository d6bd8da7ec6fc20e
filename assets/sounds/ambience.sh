# The bed of each location: a stereo loop of a minute, of steady things only. What would be recognised when it came
# back (a call, a wave, a knock) is in the book of calls, which the game scatters over the bed as it plays.
channels=2
# Every slow swell below fits a whole number of times into it, so the seam falls where each began. Each thing swells
# at two rates at once, which line up only once a loop, so that nothing breathes on a beat.
loop=60000

# wide INSTRUMENT ARGUMENT...: different noise in each ear.
wide() {
    pan=5 "$@"
    pan=95 "$@"
}

# Each takes a LEVEL.
breeze() {
    pan=10 bed "$1" $loop 120 900 tremolo 0.05 40 tremolo 0.1333333 30
    pan=90 bed "$1" $loop 120 1100 tremolo 0.0666667 40 tremolo 0.1166667 30
}
foliage() { wide bed "$1" $loop 2000 6000 tremolo 0.0333333 30 tremolo 0.1166667 10; }
cicadas() {
    pan=20 bed "$1" $loop 4000 7000 bandpass 5200 9q tremolo 46 90 tremolo 0.0833333 50 tremolo 0.2 15
    pan=80 bed $(($1 - 2)) $loop 4000 8000 bandpass 6400 12q tremolo 61 90 tremolo 0.1166667 50 tremolo 0.15 15
}
crickets() { pan=70 drone "$1" $loop sine 4300 tremolo 30 100 tremolo 2.5 100 tremolo 2.5 100 tremolo 0.05 60; }
hum() { drone "$1" $loop sawtooth "$2" lowpass 320 tremolo 0.5 20; }
surf() {
    pan=15 bed "$1" $loop 90 700 tremolo 0.05 45 tremolo 0.15 25
    pan=85 bed "$1" $loop 110 800 tremolo 0.0833333 45 tremolo 0.2 25
}

breeze -19
surf -16
save_loop beach -38 $loop $open_air

breeze -15
foliage -24
surf -20
save_loop island -38 $loop $open_air

breeze -15
cicadas -14
save_loop jungle -39 $loop $open_air

breeze -10
foliage -20
crickets -20
save_loop farm -39 $loop $open_air

breeze -7
wide bed -12 $loop 35 140
cicadas -27
save_loop highway -39 $loop $open_air

breeze -9
wide bed -14 $loop 60 260 tremolo 0.05 30
save_loop town -39 $loop $open_air

wide bed -7 $loop 40 380 tremolo 1.5 45
hum -14 50
save_loop industry -38 $loop $indoors

breeze -9
hum -17 75
crickets -26
save_loop barracks -39 $loop $open_air

breeze -9
wide bed -16 $loop 300 2400 tremolo 0.0666667 50
save_loop mountain -39 $loop $open_air

breeze -13
foliage -25
save_loop sanctuary -39 $loop $indoors

wide bed -14 $loop 150 1600
hum -11 60
drone -38 $loop sine 1920 tremolo 0.25 70
save_loop lab -40 $loop $indoors
