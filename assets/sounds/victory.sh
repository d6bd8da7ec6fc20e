# The airlift and its fireworks.

# helicopter NAME LOUDNESS BEAT TURBINE: two rotors chop by turns over the whine of the turbine.
helicopter() {
    local beat beats=20
    local length=$((beats * $3))
    for ((beat = 0; beat < beats; beat++)); do
        burst $((beat * $3)) $((-(beat % 2) * 3)) 90 60 1100
        tone $((beat * $3)) $((-3 - beat % 2 * 3)) 80 sine 130/55
    done
    bed -9 $length 50 500
    bed -21 $length 1500 6000
    drone -29 $length sine "$4"
    drone -20 $length sawtooth $(($4 / 20)) lowpass 700
    save_loop "$1" "$2" $length
}

helicopter helicopter_idle -27 125 2000
helicopter helicopter_flight -23 75 2800

thud 0 -2 140 130
glide 30 -8 900 sine 1100/2700 tremolo 24 35
whoosh 0 -6 800 1500/4500 700
save firework_launch_1 -25 $outdoors
thud 0 -2 140 105
whoosh 0 -2 750 700/3600 500 tremolo 31 50
crackle 50 -12 650 150 2500 9000
save firework_launch_2 -25 $outdoors

blast 0 0 900 85
crackle 280 -6 1300 85 2000 10000
save firework_burst_1 -19 $outdoors
blast 0 0 1300 62
for at in 350 470 540 700 790; do burst $at -8 80 700 7000; done
whoosh 300 -20 1400 7000/4500 1800
save firework_burst_2 -19 $outdoors
