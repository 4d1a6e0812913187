"""The online profiles' home countries: code 1..180 in the game's order, picture word, ISO 3166 code.

Profiles store the code, so the order is part of the saved format and must not be sorted.
"""

HOME_COUNTRIES = [
    ("afghanistan", "af"), ("albania", "al"), ("algeria", "dz"), ("angola", "ao"), ("argentina", "ar"),
    ("armenia", "am"), ("australia", "au"), ("austria", "at"), ("azerbaijan", "az"), ("bahamas", "bs"),
    ("bahrain", "bh"), ("bangladesh", "bd"), ("barbados", "bb"), ("belarus", "by"), ("belgium", "be"),
    ("belize", "bz"), ("benin", "bj"), ("bhutan", "bt"), ("bolivia", "bo"), ("bosnia_and_herzegovina", "ba"),
    ("botswana", "bw"), ("brazil", "br"), ("brunei", "bn"), ("bulgaria", "bg"), ("burkina_faso", "bf"),
    ("burundi", "bi"), ("cape_verde", "cv"), ("cambodia", "kh"), ("cameroon", "cm"), ("canada", "ca"),
    ("central_african_republic", "cf"), ("chad", "td"), ("chile", "cl"), ("china", "cn"), ("colombia", "co"),
    ("comoros", "km"), ("democratic_republic_of_the_congo", "cd"), ("the_republic_of_the_congo", "cg"),
    ("costa_rica", "cr"), ("ivory_coast", "ci"), ("croatia", "hr"), ("cuba", "cu"), ("cyprus", "cy"),
    ("czech_republic", "cz"), ("denmark", "dk"), ("djibouti", "dj"), ("dominican_republic", "do"),
    ("ecuador", "ec"), ("egypt", "eg"), ("el_salvador", "sv"), ("equatorial_guinea", "gq"), ("eritrea", "er"),
    ("estonia", "ee"), ("eswatini", "sz"), ("ethiopia", "et"), ("fiji", "fj"), ("finland", "fi"),
    ("france", "fr"), ("gabon", "ga"), ("gambia", "gm"), ("georgia", "ge"), ("germany", "de"), ("ghana", "gh"),
    ("greece", "gr"), ("guatemala", "gt"), ("guinea", "gn"), ("guinea_bissau", "gw"), ("guyana", "gy"),
    ("haiti", "ht"), ("honduras", "hn"), ("hungary", "hu"), ("iceland", "is"), ("india", "in"),
    ("indonesia", "id"), ("iran", "ir"), ("iraq", "iq"), ("ireland", "ie"), ("israel", "il"), ("italy", "it"),
    ("jamaica", "jm"), ("japan", "jp"), ("jordan", "jo"), ("kazakhstan", "kz"), ("kenya", "ke"),
    ("kosovo", "xk"), ("kuwait", "kw"), ("kyrgyzstan", "kg"), ("laos", "la"), ("latvia", "lv"),
    ("lebanon", "lb"), ("lesotho", "ls"), ("liberia", "lr"), ("libya", "ly"), ("lithuania", "lt"),
    ("luxembourg", "lu"), ("madagascar", "mg"), ("malawi", "mw"), ("malaysia", "my"), ("maldives", "mv"),
    ("mali", "ml"), ("malta", "mt"), ("mauritania", "mr"), ("mauritius", "mu"), ("mexico", "mx"),
    ("moldova", "md"), ("mongolia", "mn"), ("montenegro", "me"), ("morocco", "ma"), ("mozambique", "mz"),
    ("myanmar", "mm"), ("namibia", "na"), ("nepal", "np"), ("netherlands", "nl"), ("new_zealand", "nz"),
    ("nicaragua", "ni"), ("niger", "ne"), ("nigeria", "ng"), ("northkorea", "kp"), ("macedonia", "mk"),
    ("norway", "no"), ("oman", "om"), ("pakistan", "pk"), ("palestine", "ps"), ("panama", "pa"),
    ("papua_new_guinea", "pg"), ("paraguay", "py"), ("peru", "pe"), ("philippines", "ph"), ("poland", "pl"),
    ("portugal", "pt"), ("qatar", "qa"), ("romania", "ro"), ("russia", "ru"), ("rwanda", "rw"),
    ("saint_lucia", "lc"), ("samoa", "ws"), ("sao_tome_and_principe", "st"), ("saudiarabia", "sa"),
    ("senegal", "sn"), ("serbia", "rs"), ("seychelles", "sc"), ("sierra_leone", "sl"), ("singapore", "sg"),
    ("slovakia", "sk"), ("slovenia", "si"), ("solomon_islands", "sb"), ("somalia", "so"),
    ("south_africa", "za"), ("southkorea", "kr"), ("south_sudan", "ss"), ("spain", "es"), ("srilanka", "lk"),
    ("sudan", "sd"), ("suriname", "sr"), ("sweden", "se"), ("switzerland", "ch"), ("syria", "sy"),
    ("taiwan", "tw"), ("tajikistan", "tj"), ("tanzania", "tz"), ("thailand", "th"), ("timor", "tl"),
    ("togo", "tg"), ("trinidad_and_tobago", "tt"), ("tunisia", "tn"), ("turkey", "tr"),
    ("turkmenistan", "tm"), ("uganda", "ug"), ("ukraine", "ua"), ("uae", "ae"), ("united_kingdom", "gb"),
    ("usa", "us"), ("uruguay", "uy"), ("uzbekistan", "uz"), ("vanuatu", "vu"), ("venezuela", "ve"),
    ("vietnam", "vn"), ("yemen", "ye"), ("zambia", "zm"), ("zimbabwe", "zw"),
]

assert len(HOME_COUNTRIES) == 180
