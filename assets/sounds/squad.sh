# The soldiers' voices. They shout no words, so they suit every language.
man="1 0.15 0.2" hoarse="1.04 0.4 0.35" woman="0.85 0.1 0.25"
shouted="gain -n -6 overdrive 8 0"

# "Hey!" and "Ho, ho!"
voice 0 0 "$man" "0 170 h 0, 50 180 h 5, 85 225 e 9, 220 250 e 9, 330 200 i 5, 400 160 i 0" $shouted
save alert_1 -19 $outdoors
voice 0 0 "$hoarse" "0 150 h 0, 40 160 h 4, 70 200 o 9, 160 190 u 5, 200 170 h 0,
    250 180 h 4, 290 235 o 9, 430 220 o 8, 540 160 u 0" $shouted
save alert_2 -19 $outdoors

# The pin, then "Hi-yah!"
clank 0 -9 140 2700
voice 70 0 "$man" "0 170 h 0, 40 180 h 4, 70 205 a 8, 160 215 i 5, 230 235 i 6, 290 270 a 9, 430 235 a 8,
    540 170 h 0" $shouted
save grenade_call -18 $outdoors

# An order over the radio, between two bursts of static.
burst 0 -7 90 1200 4000
tone 0 -9 110 sine 1400
voice 110 0 "$hoarse" "0 170 h 0, 50 190 a 9, 150 215 i 7, 210 200 @ 7, 270 180 m 2, 320 190 a 8, 390 200 u 6,
    430 190 m 1, 490 230 e 9, 640 180 o 7, 720 150 u 0" gain -n -3 overdrive 18 0 gain -9 highpass 450 lowpass 2900
burst 850 -7 150 1200 4000
save mortar_call -20

thud 0 -5 110 120
voice 10 0 "$hoarse" "0 190 @ 0, 20 205 @ 9, 120 165 @ 6, 190 125 h 2, 240 120 h 0"
save hurt_1 -19 $room
thud 0 -5 110 105
voice 10 0 "$man" "0 220 a 0, 25 265 a 9, 170 215 a 7, 260 160 h 2, 310 150 h 0" $shouted
save hurt_2 -19 $room
thud 0 -5 110 135
voice 10 0 "$hoarse" "0 200 o 0, 20 225 o 9, 110 180 u 7, 170 140 h 2, 260 130 h 0"
save hurt_3 -19 $room

voice 0 0 "$hoarse" "0 210 @ 0, 40 280 a 9, 300 255 a 9, 620 165 @ 6, 820 105 o 3, 1000 90 h 0" $shouted
thud 760 -5 260 75
save death_man -17 $outdoors
voice 0 0 "$woman" "0 380 @ 0, 40 520 a 9, 280 490 a 9, 600 330 @ 5, 780 230 o 2, 950 200 h 0" $shouted
thud 740 -6 240 85
save death_woman -18 $outdoors
