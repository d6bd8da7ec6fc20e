# What the game scatters over a location's bed, at random times and places: each clip is one take of a call, and
# every take is drawn afresh, so no two are alike. The game plays none again within a minute.

# Calls take AT LEVEL.
breaker() {
    roll 2600 3800
    whoosh "$1" "$2" $rolled $((140 + rolled % 80))/$((440 + rolled % 160)) $((360 + rolled % 120))
    roll 3600 5600
    whoosh $(($1 + 900 + rolled % 700)) $(($2 - 8)) $rolled $((1300 + rolled % 400))/$((2800 + rolled % 800)) 2200
}
gust() {
    roll 380 620
    whoosh "$1" "$2" $((4200 + rolled * 3)) $rolled/$((rolled * 3 / 2)) 45
}
gull() {
    roll 1500 1900
    glide "$1" "$2" $((200 + rolled % 120)) sawtooth $rolled/$((rolled * 2 / 3)) bandpass 2200 2q pad 0 0.09 \
        repeat $((1 + rolled % 3))
}
# A run of chirps, then a phrase that falls, rises or trills.
songbird() {
    roll 2400 3900
    local pitch=$rolled chirps=$((2 + rolled % 4)) phrase
    roll 0 2
    phrase=("$((pitch * 5 / 4))/$((pitch * 3 / 4))" "$((pitch * 2 / 3))/$((pitch * 5 / 4))" "$((pitch * 9 / 8))")
    glide "$1" "$2" $((50 + pitch % 40)) sine $pitch/$((pitch * 4 / 3)) pad 0 0.0$((3 + pitch % 5)) repeat $chirps
    glide $(($1 + chirps * 110 + 200)) "$2" $((180 + pitch % 200)) sine "${phrase[$rolled]}" tremolo $((25 + pitch % 30)) 50
}
whoop() {
    roll 600 850
    glide "$1" "$2" 330 sine $rolled/$((rolled * 7 / 4)) pad 0 0.2 repeat $((1 + rolled % 3))
}
frog() {
    roll 38 55
    glide "$1" "$2" 170 sawtooth $rolled bandpass $((rolled * 18)) 6q pad 0 0.16 repeat $((1 + rolled % 3))
}
crow() {
    roll 340 420
    voice "$1" "$2" "0.75 0.7 0.5" "0 $rolled a 0, 40 $((rolled + 90)) a 9, 260 $((rolled + 20)) a 6,
        320 $((rolled - 40)) @ 0" pad 0 0.18 repeat $((rolled % 3))
}
hawk() {
    roll 2400 3000
    glide "$1" "$2" 1000 sawtooth $rolled/$((rolled * 2 / 3)) bandpass 2500 3q tremolo 42 45
}
rooster() {
    roll 440 560
    voice "$1" "$2" "0.6 0.2 0.2" "0 $rolled @ 0, 40 $((rolled + 120)) @ 7, 150 $((rolled + 100)) u 1,
        220 $((rolled + 260)) e 8, 340 $((rolled + 220)) u 1, 420 $((rolled + 320)) a 9, 950 $((rolled + 290)) o 8,
        1200 $((rolled + 60)) u 0" lowpass 2500
}
dog() {
    roll 230 300
    voice "$1" "$2" "1 0.5 0.4" "0 $rolled u 0, 20 $((rolled + 140)) a 9, 150 $((rolled - 10)) u 0" lowpass 1500 \
        pad 0 0.$((18 + rolled % 9)) repeat $((1 + rolled % 3))
}
moan() {
    roll 62 84
    voice "$1" "$2" "1.3 0.5 0.3" "0 $rolled u 0, $((600 + rolled * 3)) $((rolled + 25)) o 9,
        $((1500 + rolled * 6)) $((rolled - 9)) u 0" lowpass 1000
}
creak() {
    roll 50 90
    glide "$1" "$2" $((600 + rolled * 6)) sawtooth $rolled/$((rolled * 2)) bandpass 1100 9q
}
knock() {
    roll 170 420
    local pitch=$rolled
    clank "$1" "$2" 1100 $pitch
    ((pitch % 2)) || clank $(($1 + 260 + pitch)) $(($2 - 4)) 900 $((pitch * 9 / 10))
}
steam() {
    roll 1400 2400
    whoosh "$1" "$2" $rolled $((3800 + rolled))/$((2800 + rolled)) 1500
}
drip() {
    roll 700 1300
    tone "$1" "$2" 70 sine $rolled/$((rolled * 2))
}
bleep() {
    roll 1300 2300
    tone "$1" "$2" 140 sine $rolled pad 0 0.05 repeat $((rolled % 3))
}
flag() {
    roll 1800 2800
    whoosh "$1" "$2" $rolled 260/380 300 tremolo $((7 + rolled % 5)) 95
}
static() {
    roll 600 1100
    whoosh "$1" "$2" $rolled 1700/1900 600 tremolo $((11 + rolled % 5)) 80
}
siren() {
    roll 400 460
    glide "$1" "$2" 5000 triangle $rolled/$((rolled * 3 / 2)) lowpass 900
}
gong() {
    roll 85 125
    partials "$1" "$2" 6000 $rolled 100 201 276 405
}
chimes() {
    roll 0 3
    local notes=($A6 $E6 $G6 $D6 $C6 $A5)
    run bell "$1" "$2" 1400 $((180 + rolled * 30)) "${notes[@]:$rolled:4}"
}

# takes LOCATION CALL COUNT LOUDNESS PLACE: COUNT takes of the call, saved as LOCATION_CALL_1 and on.
takes() {
    local take
    for ((take = 1; take <= $3; take++)); do
        "$2" 0 0
        save "$1_$2_$take" "$4" $5
    done
}

takes beach breaker 12 -27 "$open_air"
takes beach gull 4 -31 "$open_air"

takes island breaker 8 -29 "$open_air"
takes island whoop 4 -31 "$open_air"
takes island songbird 5 -32 "$open_air"

takes jungle songbird 7 -30 "$open_air"
takes jungle whoop 4 -30 "$open_air"
takes jungle frog 5 -31 "$open_air"

takes farm frog 5 -31 "$open_air"
takes farm songbird 4 -32 "$open_air"
takes farm rooster 2 -29 "$open_air"

takes highway crow 4 -30 "$open_air"
takes highway creak 4 -32 "$open_air"
takes highway gust 4 -31 "$open_air"

takes town dog 4 -29 "$open_air"
takes town siren 2 -32 "$open_air"
takes town creak 3 -32 "$open_air"
takes town moan 3 -30 "$open_air"
takes town knock 3 -33 "$open_air"

takes industry knock 7 -30 "$indoors"
takes industry steam 4 -31 "$indoors"

takes barracks flag 5 -30 "$open_air"
takes barracks static 3 -33 "$open_air"
takes barracks knock 3 -34 "$open_air"

takes mountain gust 8 -29 "$open_air"
takes mountain hawk 3 -31 "$open_air"

takes sanctuary gong 3 -28 "$indoors"
takes sanctuary chimes 4 -31 "$indoors"
takes sanctuary songbird 4 -33 "$indoors"

takes lab bleep 6 -33 "$indoors"
takes lab drip 8 -32 "$indoors"
takes lab moan 2 -31 "$indoors"
