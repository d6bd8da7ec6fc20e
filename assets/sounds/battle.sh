# Banners, explosions and the squad's skills.

# Each deeper combo climbs one step of the pentatonic scale, and sparkles more.
scale=($E4 $G4 $A4 $C5 $D5 $E5 $G5 $A5 $C6 $D6)
for depth in 1 2 3 4 5 6 7 8; do
    run mallet 0 -3 220 55 "${scale[@]:depth-1:2}"
    bell 110 0 600 "${scale[depth + 1]}"
    brass 110 $((depth - 17)) 300 $((scale[depth + 1] / 2))
    burst 110 $((depth - 24)) 450 5500 12000
    save combo_$depth $((depth / 3 - 19)) $hall
done

for at in 0 170 340; do thud $at -2 320 75; done
brass 0 -6 300 $A3 $E4
brass 340 -4 800 $A3 $E4 $A4
burst 340 -13 1100 3000 10000
save wave -16 $hall

whoosh 0 -2 260 500/4000 900
clank 200 -4 550 $E6
thud 200 -2 260 90
brass 200 -7 380 $A4 $E5
save skill_banner -17 $hall

run brass 0 -1 150 130 $G4 $C5 $E5
brass 390 -4 380 $C4 $E5 $G5
brass 780 -4 190 $F4 $A4 $F5
brass 970 -4 190 $G4 $B4 $G5
brass 1170 -4 1300 $C3 $G4 $E5 $C6
for at in 390 1170; do
    thud $at -2 420 65
    burst $at -12 1400 4000 12000
done
run bell 1170 -12 900 70 $C6 $E6 $G6 $C7
save victory -15 $hall

brass 0 -3 480 $A3 $C4 $E4
brass 480 -3 480 $F3 $A3 $D4
brass 960 -3 480 $E3 $G3 $B3
brass 1440 -2 1500 $((A3 / 2)) $E3 $A3 $C4
for at in 0 1440; do thud $at -1 800 55; done
clank 1440 -8 2200 $A3
save defeat -17 $hall

for at in 0 110 165 220 330; do burst $at -5 120 220 6500; tone $at -10 70 sine 210/170; done
run brass 0 -4 170 165 $E4 $A4
brass 330 -3 420 $A4 $E5
save move_out -18 $outdoors

thud 0 -2 140 110
thud 130 0 180 90
crackle 0 -10 280 220 1500 6000
clank 260 -5 70 1200
clank 380 -3 110 850
save arrived -20 $room

clank 0 0 420 190
burst 80 -7 800 2500 9000
glide 250 -6 1400 sawtooth 55/88 lowpass 600 3q tremolo 17 40
whoosh 250 -9 1400 200/420 160
thud 1500 0 520 60
clank 1500 -5 700 140
save lab_door -16 $hall

thud 0 -3 200 60
thud 190 -5 240 55
whoosh 100 -12 1100 500/5000 600
for note in $C4 $G4 $E5; do glide 200 -9 1300 triangle $note tremolo 6 25; done
run bell 350 -5 800 95 $C5 $G5 $C6 $E6 $G6
save revive -17 $hall

run bell 0 -2 520 80 $E5 $G5 $C6 $E6
glide 0 -7 650 sine $C5 tremolo 9 40
whoosh 0 -17 650 4000/7500 900
save heal -21 $hall

clank 0 0 600 $A5
tone 0 -5 520 sine 1320/1760 tremolo 28 70
thud 0 -7 120 160
save lucky_shield -19 $hall

clank 0 -8 50 2100
clank 45 0 280 610
thud 45 -2 170 130
tone 60 -12 480 sawtooth 190/170 lowpass 1500 tremolo 24 90
save trap_snap -16 $room

blast 0 0 1500 70
save grenade -12 $outdoors

burst 0 0 300 700 12000 gain -n -3 overdrive 14 0
thud 0 -4 220 120
tone 40 -21 1500 sine 3300
save flashbang -14 $outdoors

for at in 0 260 540; do
    thud $at 0 300 80
    tone $at -5 190 sine 330/170
    whoosh $((at + 20)) -14 480 700/2600 400
done
save mortar_volley -16 $outdoors

glide 0 0 1000 sine 2300/850 tremolo 21 20
whoosh 0 -3 1000 2300/850 130
save mortar_whistle -25

blast 0 0 1900 52
save mortar_blast -13 $outdoors
