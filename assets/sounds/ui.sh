# Menus and rewards. Whatever has a pitch is in C major or A minor, like the music.

# coins AT LEVEL COUNT
coins() {
    local coin at=$1
    for ((coin = 0; coin < $3; coin++)); do
        roll 2300 3900
        clank $at $(($2 - coin)) 190 $rolled
        roll 30 70
        at=$((at + rolled))
    done
}

# creak AT LEVEL LENGTH FROM/TO: wood that sticks and slips.
creak() { glide "$1" "$2" "$3" sawtooth "$4" highpass 500 equalizer 850 6q 14 equalizer 1500 8q 12 lowpass 2600; }

burst 0 -8 14 1500 7000
tone 0 0 60 sine 1050/620
tone 0 -8 70 sine 260
save click -22

burst 0 -8 20 1200 6000
thud 0 -7 90 150
run mallet 0 0 260 70 $G5 $C6
save accept -18 $room

clank 0 -3 90 700
coins 30 -4 6
run bell 130 0 600 80 $E6 $A6
save payment -18 $room

tone 0 0 190 square 196/185 lowpass 1100
tone 0 -5 190 sawtooth 208 lowpass 1400
tone 130 0 340 square 147/131 lowpass 900
tone 130 -5 340 sawtooth 156/139 lowpass 1200
save refusal -19 $room

run brass 0 -2 130 95 $G4 $C5 $E5
brass 290 -5 620 $C4 $E5 $G5
thud 290 -5 260 90
run bell 290 -9 600 60 $C6 $E6 $G6 $C7
save rank_up -16 $hall

whoosh 0 -4 220 500/2400 500
mallet 130 0 260 $E5
mallet 190 -3 320 $A5
save panel_open -21 $room

for at in 0 55 110 165; do burst $at -8 110 250 6000; done
run brass 220 -1 120 110 $G4 $G4 $G4
brass 550 -5 260 $F4 $A4 $C5
brass 800 -4 800 $C4 $G4 $C5 $E5
thud 800 -2 350 70
burst 800 -12 1200 4500 12000
save promotion -16 $hall

clank 0 -2 130 900
creak 70 -5 330 45/95
thud 380 0 220 110
run bell 400 -7 650 55 $G5 $C6 $E6 $G6 $C7
save loot_crate -17 $room

run bell 0 0 520 75 $C6 $E6 $G6
bell 240 0 900 $C7
brass 240 -12 480 $C5 $E5
coins 260 -9 5
save goal_collected -17 $hall

# The crate rattles ever harder, and its lid flies off at 2.5 seconds.
level=-14
for at in 0 130 620 740 860 1300 1400 1500 1600 1900 1980 2060 2140 2220 2300; do
    roll 130 190
    thud $at $level 120 $rolled
    crackle $at $((level - 5)) 90 300 900 4500
    level=$((level < -4 ? level + 1 : level))
done
whoosh 1200 -15 1400 300/3500 500
creak 2080 -7 420 40/120
thud 2500 0 380 90
crackle 2500 -5 350 250 600 5000
brass 2520 -9 700 $C4 $G4 $E5
run bell 2520 -7 800 60 $C6 $E6 $G6 $C7
save scavenge_crate -16 $room

whoosh 0 -6 170 1800/900 900
thud 110 0 160 120
clank 120 -6 200 520
clank 230 -5 70 1900
save armour -19 $room

clank 0 -3 70 1150
whoosh 30 -9 130 2200/3600 900
clank 170 0 120 820
thud 170 -5 90 170
save weapon -19 $room

whoosh 0 -7 380 400/4200 700
run bell 120 -2 550 65 $A5 $C6 $E6 $A6
brass 300 -8 500 $A4 $E5
save bonus_activated -17 $hall

burst 0 -3 60 900 7000
thud 0 -2 110 170
bell 15 -5 380 $G6
save loot_card -20 $room
