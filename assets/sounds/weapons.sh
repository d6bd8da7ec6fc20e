# Gunfire. An automatic weapon has a loop, in time with its type's rate of fire, and a tail for when it stops.

# gunshot AT LEVEL LENGTH PITCH BRIGHTNESS: crack, muzzle blast and kick.
gunshot() {
    burst "$1" "$2" 22 1800 12000
    burst "$1" "$2" "$3" $(($4 * 2)) "$5" gain -n -3 overdrive 14 0
    thud "$1" $(($2 - 2)) $(($3 * 2 / 3)) "$4"
}

# muffled AT LEVEL: the puff of a silencer and the clack of the bolt.
muffled() {
    burst "$1" "$2" 85 700 3800
    tone "$1" $(($2 - 3)) 60 sine 620/140
    clank $(($1 + 25)) $(($2 - 14)) 40 1900
}

# dart AT LEVEL: compressed air and a glassy zip.
dart() {
    burst "$1" $(($2 - 3)) 70 2800 9000
    tone "$1" "$2" 110 triangle 2100/420
    tone "$1" $(($2 - 6)) 60 sine 260/130
}

# automatic NAME LOUDNESS INTERVAL SHOT ARGUMENT...
automatic() {
    local round rounds=8
    for ((round = 0; round < rounds; round++)); do
        roll -2 0
        "$4" $((round * $3)) $rolled "${@:5}"
    done
    save_loop "$1_loop" "$2" $((rounds * $3)) $room
    "$4" 0 0 "${@:5}"
    burst 20 -17 550 150 1600
    clank 210 -25 90 3300
    save "$1_tail" $(($2 + 1)) $outdoors
}

automatic smg -21 80 gunshot 95 170 6000
automatic assault -20 116 gunshot 150 125 4400
automatic hmg -19 88 gunshot 170 80 2900
automatic silenced -24 100 muffled
automatic antiviral -24 103 dart

gunshot 0 0 170 150 5200
clank 55 -17 50 2000
save pistol -17 $outdoors

gunshot 0 0 360 90 3800
burst 20 -12 700 90 900
save magnum -15 $outdoors

gunshot 0 0 420 68 3000
burst 8 -4 200 900 7000
clank 290 -14 60 760
clank 390 -12 80 1050
save shotgun -14 $outdoors

gunshot 0 0 240 105 8000
tone 0 -10 110 sawtooth 3600/500
burst 50 -13 1100 200 2200
clank 430 -19 60 1400
save rifle -15 $outdoors

muffled 0 0
save silenced -20 $room

thud 0 0 200 120
tone 0 -3 150 sine 420/190
whoosh 20 -10 380 900/2600 500
save launch -17 $outdoors

bed 0 1500 60 650 tremolo 14 45
bed -8 1500 900 5000 tremolo 6 30
for at in 0 500 1000; do crackle $at -6 900 60 1200 6000; done
save_loop flame_loop -21 1500

burst 0 0 600 60 700 tremolo 14 45
burst 0 -8 350 900 5000
crackle 0 -8 700 40 1200 6000
save flame_tail -20

burst 0 -4 25 2000 9000
tone 10 -3 420 sine 3400/1300 tremolo 70 50
whoosh 0 -3 330 3400/1300 250
save miss_a -26 $outdoors

whoosh 0 0 190 4200/1100 450
tone 60 -7 300 sine 2300/800 tremolo 55 60
burst 170 -9 110 300 2500
save miss_b -26 $outdoors
