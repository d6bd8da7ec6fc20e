# One stereo loop for each location. Steady things fill the whole loop; calls and knocks are scattered over it.
channels=2
loop=20000

# wide INSTRUMENT ARGUMENT...: different noise in each ear.
wide() {
    pan=5 "$@"
    pan=95 "$@"
}

# scatter COUNT LEVEL CALL: spreads CALL AT LEVEL over the loop, near and far, left and right.
scatter() {
    local turn at pan
    for ((turn = 0; turn < $1; turn++)); do
        roll 0 $((loop * 3 / 4 / $1))
        at=$((turn * loop / $1 + rolled))
        roll 10 90
        pan=$rolled
        roll -6 0
        "$3" $at $(($2 + rolled))
    done
}

# Steady things take a LEVEL.
breeze() {
    pan=10 bed "$1" $loop 120 900 tremolo 0.1 55
    pan=90 bed "$1" $loop 120 1100 tremolo 0.15 55
}
foliage() { wide bed "$1" $loop 2000 6000 tremolo 0.2 60; }
cicadas() {
    pan=20 bed "$1" $loop 4000 7000 bandpass 5200 9q tremolo 46 90 tremolo 0.15 85
    pan=80 bed $(($1 - 2)) $loop 4000 8000 bandpass 6400 12q tremolo 61 90 tremolo 0.1 85
}
crickets() { pan=70 drone "$1" $loop sine 4300 tremolo 30 100 tremolo 2.5 100 tremolo 2.5 100 tremolo 0.05 60; }
hum() { drone "$1" $loop sawtooth "$2" lowpass 320 tremolo 0.5 20; }

# Calls take AT LEVEL.
breaker() {
    whoosh "$1" "$2" 3200 180/520 420
    wide whoosh $(($1 + 1300)) $(($2 - 8)) 4600 1500/3200 2200
}
gust() {
    roll 380 620
    whoosh "$1" "$2" 5200 $rolled/$((rolled * 3 / 2)) 45
}
gull() {
    roll 1500 1900
    glide "$1" "$2" 260 sawtooth $rolled/$((rolled * 2 / 3)) bandpass 2200 2q pad 0 0.09 repeat 2
}
songbird() {
    roll 2400 3900
    glide "$1" "$2" 70 sine $rolled/$((rolled * 4 / 3)) pad 0 0.045 repeat $((2 + rolled % 4))
    glide $(($1 + 720)) "$2" 220 sine $((rolled * 5 / 4))/$((rolled * 3 / 4)) tremolo 35 50
}
whoop() {
    roll 600 850
    glide "$1" "$2" 330 sine $rolled/$((rolled * 7 / 4)) pad 0 0.2 repeat 2
}
frog() {
    roll 38 55
    glide "$1" "$2" 170 sawtooth $rolled bandpass $((rolled * 18)) 6q pad 0 0.16 repeat 2
}
crow() { voice "$1" "$2" "0.75 0.7 0.5" "0 380 a 0, 40 470 a 9, 260 400 a 6, 320 340 @ 0" pad 0 0.18 repeat 1; }
hawk() { glide "$1" "$2" 1000 sawtooth 2700/1900 bandpass 2500 3q tremolo 42 45; }
rooster() {
    voice "$1" "$2" "0.6 0.2 0.2" "0 500 @ 0, 40 620 @ 7, 150 600 u 1, 220 760 e 8, 340 720 u 1, 420 820 a 9,
        950 790 o 8, 1200 560 u 0" lowpass 2500
}
dog() { voice "$1" "$2" "1 0.5 0.4" "0 260 u 0, 20 400 a 9, 150 250 u 0" lowpass 1500 pad 0 0.22 repeat 2; }
moan() { voice "$1" "$2" "1.3 0.5 0.3" "0 75 u 0, 700 100 o 9, 1800 66 u 0" lowpass 1000; }
creak() {
    roll 50 90
    glide "$1" "$2" 900 sawtooth $rolled/$((rolled * 2)) bandpass 1100 9q
}
knock() {
    roll 170 420
    clank "$1" "$2" 1100 $rolled
}
steam() { whoosh "$1" "$2" 1900 4600/3400 1500; }
drip() {
    roll 700 1300
    tone "$1" "$2" 70 sine $rolled/$((rolled * 2))
}
bleep() {
    roll 1300 2300
    tone "$1" "$2" 140 sine $rolled pad 0 0.05 repeat $((rolled % 3))
}
flag() { whoosh "$1" "$2" 2200 260/380 300 tremolo 9 95; }
static() { whoosh "$1" "$2" 800 1700/1900 600 tremolo 13 80; }
siren() { glide "$1" "$2" 5000 triangle 420/640 lowpass 900; }
gong() { partials "$1" "$2" 6000 $((A3 / 2)) 100 201 276 405; }
chimes() { run bell "$1" "$2" 1400 230 $A6 $E6 $G6 $D6; }

open_air="reverb 45 60 100 80 20 -8" indoors="reverb 75 35 90 90 15 -2"

breeze -19
scatter 4 0 breaker
scatter 3 -11 gull
save_loop beach -35 $loop $open_air

breeze -15
foliage -24
scatter 3 -3 breaker
scatter 3 -17 whoop
scatter 3 -20 songbird
save_loop island -35 $loop $open_air

breeze -15
cicadas -14
scatter 7 -8 songbird
scatter 3 -9 whoop
scatter 4 -9 frog
save_loop jungle -37 $loop $open_air

breeze -10
foliage -20
crickets -20
scatter 5 -7 frog
scatter 3 -14 songbird
scatter 1 -7 rooster
save_loop farm -37 $loop $open_air

breeze -7
wide bed -12 $loop 35 140
cicadas -27
scatter 2 -7 crow
scatter 3 -10 creak
scatter 2 -9 gust
save_loop highway -37 $loop $open_air

breeze -9
scatter 2 -5 dog
scatter 1 -12 siren
scatter 2 -10 creak
scatter 2 -8 moan
scatter 2 -14 knock
save_loop town -37 $loop $open_air

wide bed -7 $loop 40 380 tremolo 1.5 45
hum -14 50
scatter 6 -6 knock
scatter 3 -11 steam
save_loop industry -36 $loop $indoors

breeze -9
hum -17 75
scatter 4 -3 flag
scatter 2 -13 static
scatter 2 -16 knock
crickets -26
save_loop barracks -37 $loop $open_air

breeze -9
scatter 6 0 gust
scatter 2 -10 hawk
save_loop mountain -36 $loop $open_air

breeze -13
foliage -25
scatter 2 -1 gong
scatter 3 -14 chimes
scatter 3 -17 songbird
save_loop sanctuary -37 $loop $indoors

wide bed -14 $loop 150 1600
hum -11 60
drone -38 $loop sine 1920 tremolo 0.25 70
scatter 6 -9 bleep
scatter 8 -7 drip
scatter 1 -7 moan
save_loop lab -38 $loop $indoors
