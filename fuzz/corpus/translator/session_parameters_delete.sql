delete zetra.zetra_session where name like '*BDE*%'
