# The bed of each location: a stereo loop of a minute, of steady things only. What would be recognised when it came
# back (a call, a wave, a knock) is in the book of calls, which the game scatters over the bed as it plays.
channels=2
# Every slow swell below turns a whole number of times in it, so the seam falls where each began.
loop=60000

# wide INSTRUMENT ARGUMENT...: different noise in each ear.
wide() {
    pan=5 "$@"
    pan=95 "$@"
}

# Each takes a LEVEL.
breeze() {
    pan=10 swelling 40 bed "$1" $loop 120 900
    pan=90 swelling 40 bed "$1" $loop 120 1100
}
foliage() { wide swelling 30 bed "$1" $loop 2000 6000; }
cicadas() {
    pan=20 swelling 50 bed "$1" $loop 4000 7000 bandpass 5200 9q tremolo 46 90
    pan=80 swelling 50 bed $(($1 - 2)) $loop 4000 8000 bandpass 6400 12q tremolo 61 90
}
crickets() { pan=70 swelling 60 drone "$1" $loop sine 4300 tremolo 30 100 tremolo 2.5 100 tremolo 2.5 100; }
hum() { swelling 20 drone "$1" $loop sawtooth "$2" lowpass 320; }
surf() {
    pan=15 swelling 45 bed "$1" $loop 90 700
    pan=85 swelling 45 bed "$1" $loop 110 800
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
wide swelling 30 bed -14 $loop 60 260
save_loop town -39 $loop $open_air

wide bed -7 $loop 40 380 tremolo 1.5 45
hum -14 50
save_loop industry -38 $loop $indoors

breeze -9
hum -17 75
crickets -26
save_loop barracks -39 $loop $open_air

breeze -9
wide swelling 50 bed -16 $loop 300 2400
save_loop mountain -39 $loop $open_air

breeze -13
foliage -25
save_loop sanctuary -39 $loop $indoors

wide bed -14 $loop 150 1600
hum -11 60
swelling 70 drone -38 $loop sine 1920
save_loop lab -40 $loop $indoors
