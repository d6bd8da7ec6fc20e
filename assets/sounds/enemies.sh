# The horde: slack, rough throats, more comic than dreadful.
zombie="1.18 0.65 0.35" gaunt="0.98 0.8 0.6" bloated="1.42 0.7 0.25" bear="1.75 0.9 0.5"
rasp="gain -n -3 overdrive 12 0"

# gurgle AT LEVEL BUBBLES
gurgle() {
    local bubble
    for ((bubble = 0; bubble < $3; bubble++)); do
        roll 170 480
        tone $(($1 + bubble * 60 + rolled % 40)) $(($2 - bubble)) 80 sine $rolled/$((rolled * 5 / 2))
    done
}

voice 0 0 "$zombie" "0 78 m 0, 220 88 u 5, 600 112 @ 9, 1000 96 a 7, 1350 70 o 4, 1600 58 h 0"
save groan_1 -23 $room
voice 0 0 "$bloated" "0 66 u 0, 200 82 o 8, 480 68 m 3, 700 92 a 9, 1150 62 o 5, 1400 50 u 0" tremolo 7 30
gurgle 850 -15 6
save groan_2 -23 $room
voice 0 0 "$gaunt" "0 110 h 0, 220 118 h 4, 420 142 e 8, 850 165 a 9, 1150 112 @ 4, 1400 90 h 0" tremolo 11 35
save groan_3 -24 $room

voice 0 0 "$zombie" "0 105 @ 0, 35 150 a 9, 210 135 a 8, 380 88 h 0" $rasp
save snarl_1 -21 $room
voice 0 0 "$gaunt" "0 150 h 0, 50 190 e 8, 170 235 a 9, 350 150 h 0" $rasp tremolo 33 45
save snarl_2 -21 $room
voice 0 0 "$bloated" "0 85 u 0, 45 120 o 9, 200 105 a 8, 420 68 u 0" $rasp
gurgle 180 -13 3
save snarl_3 -21 $room
voice 0 0 "$zombie" "0 130 m 0, 30 175 e 9, 120 130 m 2, 190 165 a 9, 420 95 @ 0" $rasp tremolo 26 40
save snarl_4 -21 $room

voice 0 0 "$zombie" "0 140 a 0, 40 185 a 9, 300 130 @ 8, 620 72 o 4, 850 48 u 0" $rasp
gurgle 480 -11 5
thud 640 -4 240 75
save death_1 -19 $room
voice 0 0 "$gaunt" "0 220 i 0, 50 310 e 9, 260 220 a 7, 520 110 @ 3, 780 80 h 0" $rasp tremolo 15 45
crackle 520 -8 260 90 700 3500
thud 580 -5 200 95
save death_2 -19 $room
voice 0 0 "$bloated" "0 100 o 0, 50 130 a 9, 260 90 o 7, 340 80 m 2, 430 95 @ 6, 850 42 u 0" $rasp
gurgle 330 -8 8
thud 700 -2 300 60
save death_3 -19 $room

voice 0 0 "0.85 0.4 0.6" "0 300 h 0, 90 480 e 7, 280 690 a 9, 800 640 a 9, 1100 400 @ 4, 1300 280 h 0" $rasp
voice 20 -6 "$gaunt" "0 200 h 0, 250 325 a 9, 800 300 e 8, 1200 170 h 0" $rasp
save scream -17 $hall

voice 0 0 "$bear" "0 62 o 0, 70 105 a 9, 380 95 a 8, 620 58 o 0" $rasp
whoosh 200 -5 220 1800/400 500
thud 390 -2 230 80
save bear_attack -17 $room
voice 0 0 "$bear" "0 55 u 0, 200 95 o 8, 500 132 a 9, 1100 118 a 9, 1500 72 o 5, 1750 50 h 0" $rasp tremolo 23 35
voice 150 -7 "$zombie" "0 150 h 0, 350 200 a 9, 950 180 a 8, 1400 110 h 0" $rasp
save bear_scream -15 $outdoors

voice 0 0 "0.8 0.15 0.2" "0 480 i 0, 40 720 a 8, 120 560 u 0, 180 500 i 0, 220 760 a 8, 300 580 u 0,
    380 450 u 0, 560 740 o 9, 1000 790 u 8, 1400 500 u 0" tremolo 7 25
save jackal_call -20 $hall

thud 0 0 650 48
burst 0 -3 1000 35 260 tremolo 11 50
crackle 40 -11 750 110 400 3500
save stomp -14 $outdoors

thud 0 0 380 58
burst 0 -7 300 150 1500
crackle 30 -13 380 120 600 4000
save land_heavy -17 $room
thud 0 0 150 110
whoosh 0 -10 160 1600/900 800
save land_light -22 $room

voice 0 -4 "$gaunt" "0 120 h 0, 70 140 o 7, 160 170 h 9, 190 150 u 0" tremolo 38 80
burst 190 0 150 1300 7000
tone 190 -3 110 sine 900/250
gurgle 230 -9 3
save spit -20 $room

tone 0 -1 380 sawtooth 95/52 lowpass 650 3q tremolo 29 75
whoosh 0 -3 1200 4200/1800 1500
gurgle 60 -7 8
save gas -21 $room

whoosh 0 -2 900 90/220 130
crackle 0 -4 1000 170 300 3200
for at in 120 380 600; do thud $at -7 170 85; done
save emerge -23 $room
