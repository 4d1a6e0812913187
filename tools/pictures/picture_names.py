"""Every picture name the game's code can ask for, grouped by the table that builds it.

Each group is (title, kind, names). The kinds pick how a picture is drawn and its pixel size:
flag, leader, icon, dot. The game loads each as "Sprites/drawable-xxxhdpi/" + name.
"""

from home_countries import HOME_COUNTRIES

# Picture words of the 17 playable countries, by country id 1..17.
COUNTRIES = ["egypt", "palestine", "iran", "lebanon", "syria", "turkey", "jordan", "iraq", "kuwait",
             "saudiarabia", "uae", "yemen", "oman", "qatar", "israel", "bahrain", "cyprus"]
# Outside powers 55..58.
POWERS = ["usa", "russia", "europe", "china"]

EMBLEM_COUNT = 28

MISSION_WORDS = ["quantum", "moon", "detect_life", "ark", "alien_technology", "space_station", "human_genome",
                 "artificial_intelligence", "ocean_treasures", "holy_artifacts", "teleportation", "machines"]

ECONOMIC_TECHNOLOGIES = ["t_education", "t_science", "t_industry", "t_army_upkeep", "t_welfare", "t_banks",
                         "t_militaryindustry", "t_agriculture", "t_international", "t_blackout", "t_gasmasks",
                         "t_nuclearshelter", "t_uzbekguards", "t_safebank"]
MILITARY_TECHNOLOGIES = ["t_troops", "t_tanks", "t_artillery", "t_antiair", "t_jets", "t_helicopters", "t_ships",
                         "t_submarines", "t_ballistic", "t_antiballistic", "t_spy", "t_antispy", "t_atom",
                         "t_biological", "t_chemical", "t_apcs", "t_robots", "t__robotics", "t__space", "t_energy",
                         "t__sea_invasion", "t_uavs", "t_aircraftcarriers"]
# Weapon types 2..14.
UNIT_TYPES = ["u_apcs", "u_tanks", "u_robots", "u_artillery", "u_antiair", "u_helicopters", "u_uavs", "u_jets",
              "u_ships", "u_submarines", "u_ballistic", "u_antiballistic", "u_aircraftcarriers"]

# Spy missions 1..18.
SPY_MISSIONS = ["spy1", "spy2", "spy3", "spy4", "spy5", "spy6", "spy_steal_money", "spy_cause_dissension",
                "spy_frame_other_country", "spy10", "spy11", "icon_encourage_revolution", "spy13", "spy_satellite",
                "spy_uav", "spy_rig_elections", "spy_infiltrate_rebels", "spy_cyber_attack"]

# Resolution types 1..10.
RESOLUTIONS = ["un_all_must_help_to_restrict_arms", "un_all_must_lower_relations_with_the_country",
               "un_all_must_make_peace_with_the_country", "un_all_must_attack_the_country",
               "un_all_must_help_economically_to_the_country", "un_all_must_send_more_spies_to_the_country",
               "un_all_must_ban_all_economic_relations", "un_we_demand_to_put_in_court_the_leader",
               "un_we_demand_that_all_forbidden_weapons_will_disarm", "un_we_demand_to_give_freedom"]

# Help cards of the war actions, in action order.
WAR_ACTION_CARDS = ["war5", "war6", "war7", "war9", "war10", "war101", "war102", "war103", "war104", "war105",
                    "war106", "war107", "war108", "war109", "war110", "war111", "war112", "war113",
                    "war_attack_rebels", "war_stealth_attack", "war_storm__at_sea", "war_commando_attack",
                    "war_sea_invade", "war130", "war_drones_attack"]

# Help cards of the diplomatic actions and aid levels.
RELATION_CARDS = ["relations_warf", "relations_war", "relations_wart", "relations_up", "relations_peace",
                  "relations_alliance", "relations_break_alliance", "relations_break_peace", "relations_down",
                  "relations_send_military_aid", "relations_help", "relations_independent", "relations_rebuild",
                  "relations_show_alliances", "relations_show_wars", "relations_show_status",
                  "relations_trade_embargo", "relations_demand_declare_war",
                  "relations_demand_stop_attacking_a_country", "icon_military_bases", "war_target",
                  "relations_give"]

SUPPLIER_SPECIALS = ["special_awacs", "special_satellite", "special_militaryintelligence", "special_spy"]


def groups():
    home = [word for word, _ in HOME_COUNTRIES]
    emblems = [f"multi_flag{k}" for k in range(1, EMBLEM_COUNT + 1)]
    emblem_leaders = [f"multi_leader_{k}" for k in range(1, EMBLEM_COUNT + 1)]
    return [
        ("Map: country flags", "flag",
         [f"flag_{w}" for w in COUNTRIES + POWERS] + ["flag_white", "flag_unknown"]),
        ("Map: leader portraits", "leader",
         [f"leader_{w}" for w in COUNTRIES + POWERS] + ["leader_unknown"]),
        ("Multiplayer: home-country flags", "flag",
         [f"flag_{w}" for w in home] + emblems + ["flag_white", "flag_unknown"]),
        ("Multiplayer: home-country leaders", "leader",
         [f"leader_{w}" for w in home] + emblem_leaders + ["leader_unknown"]),
        ("Multiplayer: final statuses", "dot", ["icon_reddot", "icon_greendot", "icon_orangedot"]),
        ("Economy: economy news", "icon", ECONOMIC_TECHNOLOGIES + UNIT_TYPES + MILITARY_TECHNOLOGIES
         + ["icon_economy"]),
        ("Weapons: purchase kinds and supplier specials", "icon",
         ["u_mercenaries"] + UNIT_TYPES + SUPPLIER_SPECIALS + ["moneyicon"]),
        ("Spy: missions", "icon", SPY_MISSIONS + ["spyicon", "spy_target", "icon_spy"]),
        ("Spy: intelligence lists", "icon",
         ["u_troops", "u_reserves"] + UNIT_TYPES + ["t_chemical", "t_biological", "t_atom"] + MILITARY_TECHNOLOGIES),
        ("UnitedNations: resolution types and votes", "icon", RESOLUTIONS + ["icon_united_nations", "un_target"]),
        ("UnitedNations: vote and status dots", "dot", ["icon_greendot", "icon_reddot", "icon_orangedot"]),
        ("News: general news and missions", "icon",
         [f"icon_mission_{w}" for w in MISSION_WORDS] + ["news_general", "icon_missions"]),
        ("Help cards", "icon", SPY_MISSIONS + RESOLUTIONS + WAR_ACTION_CARDS + RELATION_CARDS
         + ["flagleaderred", "icon_multiplayer_create", "icon_multiplayer_view", "icon_envelope_send",
            "icon_missions"]),
        ("Screens: war room and spy centre", "icon", ["icon_war", "war102", "war103"]),
        ("Screens: money, turn messages and buttons", "icon",
         ["m_money", "game_difficulty", "icon_question", "icon_arrow", "icon_exit", "icon_envelope_send",
          "icon_multiplayer_remove"]),
        ("Screens: online world settings", "icon", ["icon_password", "icon_wmd"]),
        ("Screens: portraits", "leader", ["leader_zombies", "leader_unknown"]),
        ("Screens: button dots", "dot", ["icon_greendot_btn", "icon_reddot_btn", "icon_greendot", "icon_reddot",
                                         "icon_orangedot"]),
    ]


def all_pictures():
    """Each name once, with its kind, in first-seen order."""
    seen = {}
    for _, kind, names in groups():
        for name in names:
            previous = seen.setdefault(name, kind)
            if previous != kind:
                raise ValueError(f"{name} is both {previous} and {kind}")
    return seen


def write_name_list(path):
    lines = ["# Every picture name the game can ask for, one per line, by the table that builds it.",
             "# Written by tools/pictures/run.sh; each is loaded as Sprites/drawable-xxxhdpi/NAME.", ""]
    for title, _, names in groups():
        lines.append(f"# {title}")
        lines.extend(sorted(set(names), key=names.index))
        lines.append("")
    path.write_text("\n".join(lines))
